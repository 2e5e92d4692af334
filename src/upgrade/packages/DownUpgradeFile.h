// One run of a program upgrade. Three activities overlap: the caller's thread asks the server for one package
// URL after another, a second thread downloads them and a third installs their files.
#pragma once

#include "platform/Window.h"
#include "upgrade/packages/DownloadQueue.h"
#include "upgrade/packages/Package.h"
#include "upgrade/packages/UpgradeLog.h"
#include "upgrade/server/Connection.h"
#include "upgrade/server/Frames.h"
#include "upgrade/ServerAddresses.h"

class CDownUpgradeFile
{
public:
    // The frame is the server's deciphered reply to the upgrade query, and the socket still its connection.
    // The owner is sent WM_UPG_DOWNLOAD_PROGRESS for each file.
    CDownUpgradeFile(CWindow owner, Socket& socket, PACKET_EX_MOTOR& frame, const Path& programFolder);

    // Tells why the queries ended: hr::Ok, hr::NetworkUnreachable or kUpgradeCancelled.
    HResult RunPackageDownload();
    // For a server that announces packages on the open connection, all under one URL.
    void RunOld(const std::string& packageUrl = kFallbackPackageUrl);
    // After a run: every expected file is installed, and nothing failed.
    bool Succeeded() const { return m_succeeded; }

    // From any thread. Packages that are already downloaded are still installed.
    void Cancel() { m_cancel.request_stop(); }
    bool IsCancelled() const { return m_cancel.stop_requested(); }

    static Path GetZipFileName(int number);
    const Path& GetInstallDir() const { return m_installDir; }

private:
    void RunWithThreads(const std::function<bool()>& queuePackages);
    bool SendFileMap();
    HResult QueryPackages();
    bool RequestCleanUp();
    void SetQueryLine(int line);
    PACKET_EX_MOTOR EncipheredFrame() const;

    void DownZipThread();
    void ExtractZipThread();
    bool InstallPackage(const Path& path, ResultLog& log);
    bool InstallListedFile(const ZipReader& archive, const std::string& listedPath) const;

    const CWindow m_owner;
    Socket& m_socket;
    PACKET_EX_MOTOR& m_frame;
    const Path m_installDir;
    std::stop_source m_cancel;
    DownloadQueue m_queue{m_cancel.get_token()};

    // The extract thread's, until it has ended.
    int m_installed = 0;
    int m_expected = -1;
    bool m_succeeded = false;
};
