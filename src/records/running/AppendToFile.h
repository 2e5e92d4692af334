// Adding to a file that the user may delete at any time.
#pragma once

#include "platform/File.h"

// False for a file that is gone: without its head, the rest would be of no use.
inline bool AppendToFile(const Path& path, Bytes bytes)
{
    return IsFile(path) && File(path, File::Mode::ReadWrite).Append(bytes);
}
