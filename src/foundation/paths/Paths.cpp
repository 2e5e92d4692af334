/*
 * Adds, strips and splits at separators, working on plain text except where the path's full form
 * is needed.
 */
#include "foundation/paths/Paths.h"

namespace {

bool EndsInSeparator(const Path& path)
{
    return path.ends_with(L'\\') || path.ends_with(L'/');
}

} // namespace

Path AddBackslash(Path folder)
{
    if (!folder.empty() && !EndsInSeparator(folder))
        folder += L'\\';
    return folder;
}

Path StripBackslash(Path folder)
{
    if (EndsInSeparator(folder))
        folder.pop_back();
    return folder;
}

Path GetFolderPart(const Path& path)
{
    const Path full = FullPath(path);
    // Without a backslash rfind gives npos, and npos + 1 wraps to 0: the folder is then empty and
    // the file name is the whole text.
    return full.substr(0, full.rfind(L'\\') + 1);
}

Path GetFileNamePart(const Path& path)
{
    const Path full = FullPath(path);
    return full.substr(full.rfind(L'\\') + 1);
}

bool FileExists(const Path& pattern)
{
    return !FindFiles(pattern).empty();
}
