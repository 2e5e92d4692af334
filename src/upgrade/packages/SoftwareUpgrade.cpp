#include "upgrade/packages/SoftwareUpgrade.h"

#include "foundation/paths/ProgramPaths.h"
#include "platform/Text.h"
#include "platform/Worker.h"
#include "upgrade/download/Downloader.h"
#include "upgrade/InstalledVersion.h"
#include "upgrade/lists/FolderLists.h"
#include "upgrade/packages/DownUpgradeFile.h"
#include "upgrade/server/UpgradeRequest.h"
#include "upgrade/UpgradeStatus.h"

namespace {

// Never held while a message is sent, so the dialog's thread cannot wait for a worker that waits for it.
std::mutex g_upgradeLock;
CDownUpgradeFile* g_pDownUpgradeFile = nullptr;

void Publish(CDownUpgradeFile* run)
{
    const std::lock_guard lock(g_upgradeLock);
    g_pDownUpgradeFile = run;
}

// Leaves the deciphered reply in the frame and the file list on disk.
HResult ExchangeHardUpgrade(Socket& socket, PACKET_EX_MOTOR& frame, CWindow owner, const std::stop_token& stop)
{
    constexpr std::size_t kStatusLength = 19;
    if (!socket)
        return hr::InvalidArg;

    socket.SetTimeouts(kSendTimeout, kReplyTimeout);
    CUpgradeRequest(frame).SetQuery();
    EncipherPacketExFields(frame);
    if (!ExchangeFrame(socket, frame))
        return hr::NetworkUnreachable;
    if (const HResult result = ParseHardUpgradeReply(frame); hr::Failed(result))
        return result;

    owner.SendMessage(WM_UPG_STATUS, 0, CutText(StepStatus(UpgradeStep::Downloading), kStatusLength).c_str());
    const std::string listUrl = StampUrl(GetResultText(frame, kStateToText));
    return DownloadFile(listUrl, GetListFilePath(), stop) == DownloadResult::Done ? hr::Ok : hr::NetworkUnreachable;
}

} // namespace

HResult QuerySoftwareUpgrade(Socket& socket, const UpgradeLogin& login, CWindow owner, const std::stop_token& stop)
{
    PACKET_EX_MOTOR frame = BuildLoginFrame(FrameType::ProgramQuery, login, GetInstalledVersion());
    if (const HResult result = ExchangeHardUpgrade(socket, frame, owner, stop); hr::Failed(result))
        return result;
    WriteSaveStatus(login.userName, login.identity);

    CDownUpgradeFile run(owner, socket, frame, g_szProgramDir);
    const OnStop cancelOnStop(stop, [&] { run.Cancel(); });
    Publish(&run);
    owner.SendMessage(WM_UPG_BUSY);
    const HResult packageResult = run.RunPackageDownload();
    owner.SendMessage(WM_UPG_IDLE, 0, 1);
    Publish(nullptr);

    WriteUpgradeLog(run.Succeeded(), packageResult);
    return run.Succeeded() ? kUpgradeInstalled : kUpgradeIncomplete;
}

bool IsPackageDownloadRunning()
{
    const std::lock_guard lock(g_upgradeLock);
    return g_pDownUpgradeFile != nullptr;
}

bool CancelPackageDownload()
{
    const std::lock_guard lock(g_upgradeLock);
    if (g_pDownUpgradeFile)
        g_pDownUpgradeFile->Cancel();
    return g_pDownUpgradeFile != nullptr;
}
