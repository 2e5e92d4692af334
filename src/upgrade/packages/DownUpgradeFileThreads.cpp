// The download thread and the extract thread of a program upgrade.
#include "upgrade/packages/DownUpgradeFile.h"

#include "foundation/Log.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/paths/SafeName.h"
#include "platform/Unicode.h"
#include "upgrade/download/Downloader.h"
#include "upgrade/lists/FolderLists.h"
#include "upgrade/packages/KeptSettings.h"
#include "upgrade/packages/PackageRules.h"

namespace {

// By way of the log folder, so that whatever bears the staged name is complete.
bool ReplaceRunningExe(std::string_view image, const ZipEntry& entry)
{
    const Path extracted = GetLogFilePath(g_szProgramFile);
    const bool staged = IsWindowsProgram(AsBytes(image)) && InstallFile(extracted, image, entry) &&
                        RenameFile(extracted, GetStagedProgramPath());
    RemoveFile(extracted);
    return staged;
}

const char* DescribeFailedFetch(DownloadResult result)
{
    return result == DownloadResult::NotFound    ? "not found"
           : result == DownloadResult::Cancelled ? "cancelled"
                                                 : "failed";
}

} // namespace

void CDownUpgradeFile::DownZipThread()
{
    for (int number = 0; const std::optional<std::string> url = m_queue.TakeUrl(); ++number) {
        const Path path = GetZipFileName(number);
        const DownloadResult result = DownloadFile(StampUrl(*url), path, m_cancel.get_token());
        // The result log only tells that the package could not be opened; this says why, counting from 1 as the
        // package names do.
        if (result != DownloadResult::Done)
            LogWrite(LogLevel::Error, __FILE__, __LINE__, "package %d %s: %s", number + 1, DescribeFailedFetch(result),
                     url->c_str());
        // A failed fetch leaves no file, which the extract thread reports in its turn. An older package that
        // could not be removed must not get that far.
        if (result != DownloadResult::Done && !IsMissing(path))
            Cancel();
        if (result != DownloadResult::Done && IsCancelled())
            break;
        m_queue.CountDownload();
    }
    m_queue.EndDownloads();
}

void CDownUpgradeFile::ExtractZipThread()
{
    ResultLog log;
    if (!log) {
        Cancel();
        return;
    }

    bool flawless = true;
    for (int number = 0; m_queue.WaitForPackage(number); ++number)
        flawless &= InstallPackage(GetZipFileName(number), log);
    log.WriteCounts(m_expected, m_installed);
    m_succeeded = flawless && m_installed == m_expected;
}

bool CDownUpgradeFile::InstallPackage(const Path& path, ResultLog& log)
{
    std::optional<Package> package = Package::Open(path);
    const std::optional<PacketList> list = package ? ExtractPacketList(package->archive) : std::nullopt;
    if (!list) {
        log.WritePacketError();
        return false;
    }

    m_expected = list->expected;
    bool flawless = true;
    for (const std::string& listedPath : list->paths) {
        const bool installed = InstallListedFile(package->archive, listedPath);
        if (installed) {
            const DownloadProgressInfo info{static_cast<std::uint32_t>(++m_installed),
                                            static_cast<std::uint32_t>(m_expected)};
            m_owner.SendMessage(WM_UPG_DOWNLOAD_PROGRESS, 0, &info);
        }
        log.WriteFile(listedPath, installed);
        flawless &= installed;
    }
    package.reset();
    RemoveFile(path);
    return flawless;
}

bool CDownUpgradeFile::InstallListedFile(const ZipReader& archive, const std::string& listedPath) const
{
    const std::string name = listedPath.substr(FindLastOf(listedPath, "\\") + 1);
    const ZipEntry* const entry = FindZipEntry(archive, name);
    if (!entry || entry->isFolder || !IsSafeRelativePath(listedPath))
        return false;
    const std::optional<std::string> content = archive.Extract(*entry);
    if (!content)
        return false;

    const Path target = m_installDir + ToWide(listedPath);
    if (IsRunningExeName(name) || IsSameFile(target, ProgramPath(g_szProgramFile)) ||
        IsSameFile(target, GetStagedProgramPath()))
        return ReplaceRunningExe(*content, *entry);
    return InstallFile(IsSameFile(target, GetProfilePath()) ? GetPendingConfigPath() : target, *content, *entry);
}
