#include "upgrade/packages/Package.h"

#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"

std::optional<Package> Package::Open(const Path& path)
{
    std::optional<MappedFile> file = MappedFile::Open(path);
    std::optional<ZipReader> archive = file ? ZipReader::Open(file->Content()) : std::nullopt;
    if (!archive)
        return std::nullopt;
    return Package{std::move(*file), std::move(*archive)};
}

bool InstallFile(const Path& target, std::string_view content, const ZipEntry& entry)
{
    if (!MakeFolders(GetFolderPart(target)) || !WriteWholeFile(target, content))
        return false;

    // Without its date the file is merely fetched once more.
    FILETIME local, universal;
    if (DosDateTimeToFileTime(entry.dosDate, entry.dosTime, &local) && LocalFileTimeToFileTime(&local, &universal))
        File(target, File::Mode::ReadWrite).SetWriteTime(universal);
    return true;
}

Path GetStagedProgramPath()
{
    return ProgramPath(g_szProgramFile + L"__");
}

bool IsRunningExeName(std::string_view name)
{
    return EqualsNoCase(ToWide(name), g_szProgramFile);
}

bool IsSameFile(const Path& a, const Path& b)
{
    return EqualsNoCase(FullPath(a), FullPath(b));
}
