// INI files under our own grammar (see IniImage). Every call loads the whole file, and every change replaces
// it in one step. Safe from any thread.
#pragma once

#include "platform/File.h"

#include <string>
#include <string_view>

int IniGetInt(std::string_view section, std::string_view key, int fallback, const Path& path);
std::string IniGetString(std::string_view section, std::string_view key, std::string_view fallback, const Path& path);

// A missing file is created. False, with the file as it was, when it cannot be read or written.
bool IniSetString(std::string_view section, std::string_view key, std::string_view value, const Path& path);
bool IniSetInt(std::string_view section, std::string_view key, int value, const Path& path);
