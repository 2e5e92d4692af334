// The files "1.BIN" to "7.BIN" in which the firmware is delivered.
#pragma once

#include "platform/File.h"

#include <map>

Path SectionFileName(int section);
std::optional<int> SectionOfFile(const Path& name); // in upper or lower case

// Nothing for a file that is unreadable or holds more than "maxSize" bytes.
std::optional<std::string> ReadBoxFile(const Path& path, std::size_t maxSize);

using SectionFiles = std::map<Path, std::string>; // by file name

// One bad file refuses them all, before the box is left with a mixture of two versions.
std::optional<SectionFiles> ReadSections(const Path& folder, const std::vector<FolderEntry>& entries);
