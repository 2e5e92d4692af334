// "list.ini", which describes a release that comes as ready-made packages.
#pragma once

#include "platform/File.h"
#include "upgrade/Version.h"

struct ReleaseList
{
    Version version;
    std::string date;
    bool isEnciphered = false;
    std::vector<std::string> packages; // only names that stay inside a folder
    bool isComplete = true;            // false when a name is missing or was left out
};

Path GetReleaseListPath(const Path& folder);
ReleaseList ReadReleaseList(const Path& folder, int defaultMajor);
