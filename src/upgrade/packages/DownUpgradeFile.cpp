// The run and its queries. The two threads are in DownUpgradeFileThreads.cpp.
#include "upgrade/packages/DownUpgradeFile.h"

#include "foundation/library/VehicleFolders.h"
#include "foundation/Log.h"
#include "foundation/paths/Paths.h"
#include "platform/Worker.h"
#include "upgrade/lists/FolderLists.h"
#include "upgrade/packages/KeptSettings.h"
#include "upgrade/packages/OldVersions.h"
#include "upgrade/server/Replies.h"
#include "upgrade/server/UpgradeRequest.h"

namespace {

constexpr int kCleanUpLine = -1;

Path GetPackageFolder()
{
    return TempFolder() + L"moto_temp_path\\";
}

} // namespace

CDownUpgradeFile::CDownUpgradeFile(CWindow owner, Socket& socket, PACKET_EX_MOTOR& frame, const Path& programFolder)
    : m_owner(owner), m_socket(socket), m_frame(frame), m_installDir(AddBackslash(programFolder))
{
    m_socket.SetStopToken(m_cancel.get_token());
    MakeFolders(GetPackageFolder());
}

Path CDownUpgradeFile::GetZipFileName(int number)
{
    return GetPackageFolder() + L"moto_zip_" + std::to_wstring(number) + L".zip";
}

HResult CDownUpgradeFile::RunPackageDownload()
{
    LogWrite(LogLevel::Error, __FILE__, __LINE__, "remove szurl list all");
    bool mapAccepted = false;
    HResult result = hr::Ok;
    RunWithThreads([&] {
        mapAccepted = SendFileMap();
        result = mapAccepted ? QueryPackages() : hr::NetworkUnreachable;
        return result == hr::Ok;
    });

    if (mapAccepted && !RequestCleanUp())
        result = hr::NetworkUnreachable;
    else if (m_succeeded)
        PruneOldVersions(GetMotorFolder());
    return IsCancelled() && !m_succeeded ? kUpgradeCancelled : result;
}

void CDownUpgradeFile::RunOld(const std::string& packageUrl)
{
    RunWithThreads([&] {
        do {
            m_queue.Add(packageUrl);
        } while (!IsCancelled() && ReceiveFrame(m_socket, m_frame) && ParseHardUpgradeReply(m_frame) == hr::Ok &&
                 !CUpgradeRequest(m_frame).HasTag() && CUpgradeRequest(m_frame).GetState() == RequestState::UrlQuery);
        return !IsCancelled();
    });
}

// "queuePackages" tells whether it came to its regular end; counts that happen to match prove nothing otherwise.
void CDownUpgradeFile::RunWithThreads(const std::function<bool()>& queuePackages)
{
    if (!BackupConfigIni())
        return;

    Worker downloads, extraction;
    downloads.Start([this](const std::stop_token&) { DownZipThread(); });
    extraction.Start([this](const std::stop_token&) { ExtractZipThread(); });
    const bool allQueued = queuePackages();
    m_queue.EndQueries();
    downloads.Join();
    extraction.Join();

    m_succeeded &= allQueued && m_queue.IsDrained();
    m_succeeded &= RestoreConfigSettings(m_succeeded);
}

bool CDownUpgradeFile::SendFileMap()
{
    // Without a usable list the request goes out all the same, with only its state set.
    CUpgradeRequest(m_frame).SetFileMapRequest(std::bind_front(CompareFileList, m_installDir, GetListFilePath()));
    EncipherPacketExFields(m_frame);
    return m_socket.Send(m_frame) && ReceivePacketEx(m_socket, m_frame) && ParseHardUpgradeReply(m_frame) == hr::Ok;
}

// Each request is the previous reply with its record rewritten, on a connection of its own.
HResult CDownUpgradeFile::QueryPackages()
{
    const std::size_t textOffset = CUpgradeRequest(m_frame).GetPayloadOffset() + kStateToText;
    HResult result = hr::Ok;
    int line = 0;
    while (m_queue.WaitForRoom()) {
        SetQueryLine(line);
        Socket socket;
        if (!ReconnectUpgradeServer(socket, m_cancel.get_token()) || !socket.Send(EncipheredFrame())) {
            result = hr::NetworkUnreachable;
            break;
        }
        const auto receiveFailed = [&] {
            result = hr::NetworkUnreachable;
            LogWrite(LogLevel::Debug, __FILE__, __LINE__, "query end.  recv break,net error=%d", socket.LastError());
        };
        PACKET_EX_MOTOR reply;
        if (ReceivePacketEx(socket, reply) != reply.size()) {
            receiveFailed();
            break;
        }
        if (ParseHardUpgradeReply(reply) != hr::Ok) {
            LogWrite(LogLevel::Debug, __FILE__, __LINE__, "query end.  isAuthorityok break");
            break;
        }
        m_frame = reply;
        if (CUpgradeRequest(m_frame).GetState() != RequestState::UrlQuery)
            break;
        // A broken reply, or one that leads back, would have the same line asked for ever.
        const std::optional<PackageReply> package = ParsePackageReply(m_frame, textOffset);
        if (!package || (package->nextLine && *package->nextLine <= line)) {
            receiveFailed();
            break;
        }
        if (!package->nextLine)
            break;
        m_queue.Add(package->url);
        line = *package->nextLine;
    }

    if (IsCancelled()) {
        LogWrite(LogLevel::Debug, __FILE__, __LINE__, "query end.  cancel break");
        result = kUpgradeCancelled;
    }
    LogWrite(LogLevel::Debug, __FILE__, __LINE__, "query end. query line num:%d", line);
    return result;
}

// It is sent after a cancel too, but then nobody waits for the reply.
bool CDownUpgradeFile::RequestCleanUp()
{
    Socket socket;
    if (!ReconnectUpgradeServer(socket))
        return false;
    SetQueryLine(kCleanUpLine);
    if (socket.Send(EncipheredFrame())) {
        socket.SetStopToken(m_cancel.get_token());
        ReceiveFrame(socket, m_frame);
    }
    return true;
}

void CDownUpgradeFile::SetQueryLine(int line)
{
    CUpgradeRequest(m_frame).SetUrlQuery(line < 0 ? "del_temp_file" : std::to_string(line));
}

// A copy, so that the frame is still plain for the next request when this one fails.
PACKET_EX_MOTOR CDownUpgradeFile::EncipheredFrame() const
{
    PACKET_EX_MOTOR frame = m_frame;
    EncipherPacketExFields(frame);
    return frame;
}
