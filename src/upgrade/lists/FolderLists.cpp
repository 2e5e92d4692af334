#include "upgrade/lists/FolderLists.h"

#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/paths/SafeName.h"
#include "platform/Unicode.h"
#include "upgrade/lists/FileList.h"

#include <bit>

namespace {

std::optional<std::vector<std::string>> ReadFileList(const Path& list)
{
    return ParseFileList(ReadWholeFile(list).value_or(""));
}

bool IsCurrent(const Path& folder, const ListLine& line)
{
    if (!IsNotExeName(line.path) || !IsSafeRelativePath(line.path))
        return false;
    const std::vector<FolderEntry> found = FindFiles(AddBackslash(folder) + ToWide(line.path));
    return !found.empty() && !found[0].isFolder && CompareFileDate(FormatFileDate(found[0].writeTime), line.date);
}

void WriteFolderList(const Path& folder, std::vector<std::string>& lines, const std::string& prefix)
{
    for (const FolderEntry& entry : FindFiles(AddBackslash(folder) + L"*")) {
        const std::string name = ToText(entry.name);
        if (IsSkippedListName(name))
            continue;
        if (!entry.isFolder)
            lines.push_back(prefix + name + "," + (IsNotExeName(name) ? FormatFileDate(entry.writeTime) : "d"));
        else if (!entry.isLink)
            WriteFolderList(AddBackslash(folder) + entry.name, lines, prefix + name + "\\");
    }
}

} // namespace

Path GetLogFilePath(const Path& name)
{
    const Path folder = ProgramPath(L"log\\");
    MakeFolders(folder);
    return folder + name;
}

Path GetListFilePath()
{
    return GetLogFilePath(L"list.txt");
}

std::string FormatFileDate(std::uint64_t writeTime)
{
    const auto universal = std::bit_cast<FILETIME>(writeTime);
    FILETIME local{};
    SYSTEMTIME time{};
    FileTimeToLocalFileTime(&universal, &local);
    FileTimeToSystemTime(&local, &time);
    return Format("%d.%d.%d. %d...%d:%d__%d", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
                  time.wSecond, time.wMinute * 60 + time.wSecond);
}

bool CheckFileList(const Path& list)
{
    return ReadFileList(list).has_value();
}

bool CompareFileList(const Path& folder, const Path& list, MutableBytes map)
{
    const auto lines = ReadFileList(list);
    if (lines)
        FillFileMap(*lines, std::bind_front(IsCurrent, folder), map);
    return lines.has_value();
}

bool MakeFileList(const Path& folder, const Path& list)
{
    std::vector<std::string> lines;
    WriteFolderList(folder, lines, {});
    return WriteWholeFile(list, ComposeFileList(lines));
}

bool WriteNeededList(const Path& list, Bytes map, const Path& needed)
{
    const auto lines = ReadFileList(list);
    if (!lines)
        return false;
    std::vector<std::string> paths;
    for (int line = 0; line < std::ssize(*lines); ++line) {
        if (!GetMapBit(map, line))
            paths.push_back(ParseListLine((*lines)[line]).path);
    }
    return WriteWholeFile(needed, ComposeFileList(paths));
}
