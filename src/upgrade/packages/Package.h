// A zip package on disk, and putting its files in place.
#pragma once

#include "platform/File.h"
#include "platform/ZipReader.h"

struct Package
{
    static std::optional<Package> Open(const Path& path);

    MappedFile file;
    ZipReader archive;
};

// In one step, with the folders on the way. The file gets the entry's date, by which the next upgrade knows it.
bool InstallFile(const Path& target, std::string_view content, const ZipEntry& entry);

Path GetStagedProgramPath(); // the next start puts this file in the program's place
bool IsRunningExeName(std::string_view name);
bool IsSameFile(const Path& a, const Path& b); // by name; neither need exist
