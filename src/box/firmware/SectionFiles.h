// The files "1.BIN" to "7.BIN" in which the firmware is delivered.
#pragma once

#include "platform/File.h"

Path SectionFileName(int section);
std::optional<int> SectionOfFile(const Path& name); // in upper or lower case

// Nothing for a file that is unreadable or holds more than "maxSize" bytes.
std::optional<std::string> ReadBoxFile(const Path& path, std::size_t maxSize);
