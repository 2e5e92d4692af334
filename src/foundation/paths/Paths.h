// The separators and parts of a path. Both "\" and "/" count as separators.
#pragma once

#include "platform/File.h"

[[nodiscard]] Path AddBackslash(Path folder);   // unless it is empty or ends in a separator
[[nodiscard]] Path StripBackslash(Path folder); // one separator only

// The two parts of the path's full form; the folder ends in its separator.
Path GetFolderPart(const Path& path);
Path GetFileNamePart(const Path& path);

// A file or a folder matches the path, which may hold wildcards.
bool FileExists(const Path& pattern);
