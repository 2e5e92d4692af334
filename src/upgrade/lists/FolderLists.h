// File lists on disk, and folders measured against them.
#pragma once

#include "platform/File.h"

// A file in the folder "log" beside the program, which is made when it is missing.
Path GetLogFilePath(const Path& name);
Path GetListFilePath(); // where the server's list is kept

std::string FormatFileDate(std::uint64_t writeTime); // in local time

bool CheckFileList(const Path& list);
// Sets the bit of each listed file that is current in the folder. A bad list gives false and leaves the map alone.
bool CompareFileList(const Path& folder, const Path& list, MutableBytes map);

bool MakeFileList(const Path& folder, const Path& list);
// A list of the paths, without dates, that the map does not mark as current.
bool WriteNeededList(const Path& list, Bytes map, const Path& needed);
