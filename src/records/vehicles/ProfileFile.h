// The vehicles file and the test-record files are read in one piece, and changed whole or not at all.
#pragma once

#include "foundation/ini/ProfileText.h"
#include "platform/File.h"

#include <functional>

ProfileText ReadProfileFile(const Path& path); // empty when it is missing or cannot be read

// Writes what "change" has made of the file's text, unless that returns false. A file that exists and cannot be
// read is left alone. Safe from any thread.
bool ChangeProfileFile(const Path& path, const std::function<bool(ProfileText&)>& change);
