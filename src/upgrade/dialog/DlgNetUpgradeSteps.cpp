// The steps of an upgrade, and the messages by which their worker reports.
#include "upgrade/dialog/DlgNetUpgrade.h"

#include "box/firmware/HWUpdateProcess.h"
#include "box/link/SystemWire.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Text.h"
#include "ui/textwindow/MessageBoxes.h"
#include "upgrade/packages/SWUpdateProcess.h"
#include "upgrade/UpgradeStatus.h"

using namespace std::chrono_literals;

namespace {

constexpr UINT_PTR kFailureTimer = 1;
constexpr UINT kFailureDelayMs = 500;

struct UpdateJob
{
    CWindow window;
    Path folder;
    bool mayClearBrands;
    std::stop_token cancel;
};

void FirmwareUpdateProc(const UpdateJob& job)
{
    const UpdateOwner owner{job.window, WM_UPG_UPDATE_PROGRESS, WM_UPG_UPDATE_DONE,
                            [&] { return job.cancel.stop_requested(); }};
    CComPort port;
    CHWUpdateProcess(SystemWire(port), owner, job.folder).dir();
}

void SoftwareUpdateProc(const UpdateJob& job)
{
    CSWUpdateProcess(job.window, WM_UPG_UPDATE_DONE, job.mayClearBrands, job.cancel).InstallPackages(job.folder);
}

} // namespace

LRESULT CDlgNetUpgrade::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_UPG_STATUS:
        SetStatus(reinterpret_cast<const char*>(lParam));
        return 0;
    case WM_UPG_BOX_IDENTIFIED:
        m_editBoxId.SetWindowText(GetBoxId());
        return 0;
    case WM_UPG_BUSY:
    case WM_UPG_IDLE:
        SetButtonStates(message == WM_UPG_IDLE, true);
        return 0;
    case WM_UPG_WORKER_END:
        OnWorkerEnd();
        return 0;
    case WM_UPG_DOWNLOAD_PROGRESS:
        OnDownloadProgress(reinterpret_cast<const DownloadProgressInfo*>(lParam));
        return 0;
    case WM_UPG_DOWNLOAD_END:
        OnEndDownload(static_cast<DownloadEnd>(wParam));
        return 0;
    case WM_UPG_UPDATE_PROGRESS:
        m_progress.SetPos(LOWORD(lParam));
        return 0;
    case WM_UPG_UPDATE_DONE:
        OnUpdateFinished(wParam != 0, static_cast<DWORD>(lParam));
        return 0;
    default:
        return CBaseDialog::WindowProc(message, wParam, lParam);
    }
}

void CDlgNetUpgrade::StartQuery(const std::string& userName)
{
    m_step = Step::Query;
    m_progress.SetPos(0);
    SetButtonStates(false, false);
    const UpgradeOrder order{.mode = m_nMode,
                             .listRoute = m_bListIniRoute,
                             .login = {.userName = userName, .password = m_editPassword.GetWindowText()},
                             .window = *this};
    m_worker.Start([this, order](const std::stop_token& stop) {
        m_outcome = UpgradeWorker(order, stop);
        order.window.PostMessage(WM_UPG_WORKER_END);
    });
}

void CDlgNetUpgrade::OnWorkerEnd()
{
    m_worker.Join();
    SetStatus(m_outcome.failsShownStep ? FailureStatus(m_stStatus.GetWindowText(), m_outcome.status)
                                       : m_outcome.status);
    if (!m_outcome.url.empty()) {
        StartDownload(m_outcome.url);
        return;
    }
    BecomeIdle();
    if (m_outcome.message)
        MessageBoxById(this, *m_outcome.message);
}

void CDlgNetUpgrade::StartDownload(const std::string& url)
{
    if (m_folder.emplace().Get().empty()) {
        SetStatus(FailureStatus(m_outcome.status));
        BecomeIdle();
        return;
    }
    m_step = Step::Download;
    m_cancel = {};
    m_job = {.flags = m_nMode == UpgradeMode::Firmware ? FETCH_FIRMWARE : FETCH_RELEASE,
             .urlBase = url,
             .folder = m_folder->Get(),
             .window = *this,
             .cancel = m_cancel.get_token()};
    SetButtonTextFromLib(m_btnOK, IDT_CANCEL);
    SetButtonStates(true, true);
    m_worker.Start([this](const std::stop_token&) { DownloadProc(m_job); });
}

void CDlgNetUpgrade::OnDownloadProgress(const DownloadProgressInfo* info)
{
    if (!info) {
        m_progress.SetPos(0);
    } else if (info->maximum != 0) {
        SetStatus(DownloadStatus(info->progress, info->maximum));
        m_progress.SetPos(static_cast<int>(std::min(static_cast<float>(info->progress) / info->maximum, 1.0f) * 100));
    }
}

void CDlgNetUpgrade::OnEndDownload(DownloadEnd end)
{
    m_worker.Join();
    if (!m_job.results.empty() && !m_cancel.stop_requested()) {
        StartUpdate();
        return;
    }
    const bool isCurrent = end == DOWNLOAD_NOT_NEWER;
    SetStatus(LoadText(isCurrent ? IDT_NOTHING_NEWER : IDT_NOTHING_DOWNLOADED));
    OnUpdateFinished(false, isCurrent ? UPDATE_NOTHING_TO_DO : UPDATE_NOTHING_FETCHED);
}

void CDlgNetUpgrade::StartUpdate()
{
    m_step = Step::Update;
    SetStatus(TitleStatus(GetTitle(), TitleLine::Updating));
    SetButtonStates(true, false);
    m_progress.SetPos(1);

    const UpdateJob job{*this, m_job.folder, m_bListIniRoute, m_cancel.get_token()};
    const auto update = m_nMode == UpgradeMode::Firmware ? FirmwareUpdateProc : SoftwareUpdateProc;
    m_worker.Start([job, update](const std::stop_token&) {
        SleepUnlessStopped(job.cancel, 1s);
        update(job);
    });
}

void CDlgNetUpgrade::OnUpdateFinished(bool done, DWORD details)
{
    m_worker.Join();
    m_folder.reset();
    m_progress.SetPos(100);
    SetButtonTextFromLib(m_btnOK, IDT_UPGRADE);

    if (done) {
        m_step = Step::Done;
        SetStatus(TitleStatus(GetTitle(), TitleLine::UpdateDone));
        SetButtonStates(false, true);
        if (details & UPDATE_RESTART_NEEDED)
            MessageBoxById(this, IDT_UPGRADE_NEEDS_RESTART);
    } else if (LOWORD(details) == UPDATE_NOTHING_TO_DO) {
        BecomeIdle();
    } else {
        m_step = Step::Failing;
        SetButtonStates(false, false);
        SetTimer(kFailureTimer, kFailureDelayMs);
    }
}

void CDlgNetUpgrade::OnTimer(UINT_PTR id)
{
    if (id != kFailureTimer) {
        CBaseDialog::OnTimer(id);
        return;
    }
    KillTimer(id);
    SetStatus(TitleStatus(GetTitle(), TitleLine::UpdateFailed));
    BecomeIdle();
}

void CDlgNetUpgrade::BecomeIdle()
{
    m_step = Step::Idle;
    SetButtonStates(true, true);
}
