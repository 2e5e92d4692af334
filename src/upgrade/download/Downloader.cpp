#include "upgrade/download/Downloader.h"

#include "box/firmware/SectionFlash.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/SafeName.h"
#include "platform/LocalTime.h"
#include "platform/Unicode.h"
#include "upgrade/download/ReleaseList.h"
#include "upgrade/InstalledVersion.h"

#include <urlmon.h>

#include <algorithm>

namespace {

constexpr int kExternalFileCount = 16;
constexpr int kMaskBits = 32;
constexpr std::uint8_t kMcuFlags = FETCH_MCU_PROGRAM | FETCH_MCU_SECTIONS | FETCH_MCU_EXTERNAL;

// Passes one transfer's progress on to the job's window, and waits for the window to take it.
struct CDownloadStatusCallback
{
    void operator()(DownloadStage stage, std::uint32_t received, std::uint32_t total) const
    {
        const BINDSTATUS status = stage == DownloadStage::Begin ? BINDSTATUS_BEGINDOWNLOADDATA
                                  : stage == DownloadStage::End ? BINDSTATUS_ENDDOWNLOADDATA
                                                                : BINDSTATUS_DOWNLOADINGDATA;
        const DownloadProgressInfo info{received, total, status, url.c_str()};
        window.SendMessage(WM_UPG_DOWNLOAD_PROGRESS, 0, &info);
    }

    CWindow window;
    std::wstring url;
};

DownloadResult FetchWithProgress(const DownloadJob& job, const std::string& url, const Path& target)
{
    const DownloadResult result =
        DownloadFile(url, target, job.cancel, CDownloadStatusCallback{job.window, ToWide(url)});
    if (result == DownloadResult::Cancelled)
        job.window.SendMessage(WM_UPG_DOWNLOAD_PROGRESS);
    return result;
}

std::string RemoteUrl(const DownloadJob& job, const std::string& name)
{
    std::string base = job.urlBase;
    if (base.ends_with('/') || base.ends_with('\\'))
        base.pop_back();
    return base + "/" + name;
}

DownloadResult FetchFile(const DownloadJob& job, const std::string& name, const Path& target)
{
    if (job.flags != FETCH_FIRMWARE)
        return FetchWithProgress(job, RemoteUrl(job, name), target);

    const SYSTEMTIME now = LocalTime();
    const std::string stamp = Format("?%d_%d_%d_%d", now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
    return DownloadFile(RemoteUrl(job, name) + stamp, target, job.cancel);
}

// All or nothing: half a set would leave the box or the program with a mixture of two versions.
void FetchSet(DownloadJob& job, const std::vector<std::string>& names)
{
    const bool mayBeAbsent = job.flags != FETCH_RELEASE;
    for (const std::string& name : names) {
        const Path target = AddBackslash(job.folder) + ToWide(name);
        MakeFolders(GetFolderPart(target));
        const DownloadResult result = FetchFile(job, name, target);
        if (result == DownloadResult::Done) {
            job.results.push_back(target);
        } else if (result != DownloadResult::NotFound || !mayBeAbsent) {
            for (const Path& fetched : std::exchange(job.results, {}))
                RemoveFile(fetched);
            return;
        }
    }
}

std::vector<std::string> SectionNames(std::uint32_t mask)
{
    std::vector<std::string> names;
    for (int bit = 0; bit < kMaskBits; ++bit) {
        if (mask >> bit & 1)
            names.push_back(Format("%d.BIN", bit + 1));
    }
    return names;
}

std::vector<std::string> McuFileNames(const DownloadJob& job)
{
    std::vector<std::string> names;
    if (job.flags & FETCH_MCU_PROGRAM)
        names.emplace_back("MCU.BIN");
    for (int n = 1; n <= kExternalFileCount && (job.flags & FETCH_MCU_EXTERNAL); ++n)
        names.push_back(Format("MCU%d.BIN", n));
    if (job.flags & FETCH_MCU_SECTIONS)
        std::ranges::move(SectionNames(job.sectionMask), std::back_inserter(names));
    return names;
}

DownloadEnd FetchRelease(DownloadJob& job)
{
    const Path listPath = GetReleaseListPath(job.folder);
    if (FetchFile(job, "list.txt", listPath) != DownloadResult::Done)
        return DOWNLOAD_NO_LIST;

    const ReleaseList list = ReadReleaseList(job.folder, 1);
    if (list.version <= GetInstalledVersion()) {
        RemoveFile(listPath);
        return DOWNLOAD_NOT_NEWER;
    }
    if (list.isComplete)
        FetchSet(job, list.packages);
    return DOWNLOAD_ENDED;
}

void FetchOneFile(DownloadJob& job)
{
    const bool hasFolder = !job.folder.empty();
    const std::string name = job.urlBase.substr(FindLastOf(job.urlBase, "/\\") + 1);
    const bool isNamed = IsSafeFileName(name);
    if (hasFolder && !isNamed)
        return;

    job.folder = hasFolder ? AppendUrlFileName(job.folder, job.urlBase)
                           : TempFolder() + L"kavro_" + (isNamed ? ToWide(name) : L"download");
    if (FetchWithProgress(job, job.urlBase, job.folder) == DownloadResult::Done)
        job.results.push_back(job.folder);
    else if (!hasFolder)
        job.folder.clear();
}

} // namespace

HResult DownloadProc(DownloadJob& job)
{
    job.results.clear();
    DownloadEnd end = DOWNLOAD_ENDED;
    if (job.flags & kMcuFlags)
        FetchSet(job, McuFileNames(job));
    else if (job.flags == FETCH_FIRMWARE)
        FetchSet(job, SectionNames((1u << kSectionCount) - 1));
    else if (job.flags == FETCH_RELEASE)
        end = FetchRelease(job);
    else
        FetchOneFile(job);

    job.window.PostMessage(WM_UPG_DOWNLOAD_END, end);
    return end == DOWNLOAD_ENDED ? hr::Ok : hr::Fail;
}

Path AppendUrlFileName(const Path& folder, std::string_view url)
{
    const std::size_t separator = FindLastOf(url, "/\\");
    if (separator == url.npos || separator == 0)
        return folder;
    const bool hasSeparator = folder.ends_with(L'/') || folder.ends_with(L'\\');
    return folder + ToWide(url.substr(hasSeparator ? separator + 1 : separator));
}

std::string StampUrl(const std::string& url)
{
    const SYSTEMTIME now = LocalTime();
    return url + Format("?%d%d%d_%d", now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
}
