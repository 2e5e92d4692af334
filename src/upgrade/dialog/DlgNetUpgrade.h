// The dialog that upgrades the box's firmware or the program from the upgrade server.
//
// Its steps run one after another on one worker, and each ends with a posted message:
//   query (WM_UPG_WORKER_END) -> download (WM_UPG_DOWNLOAD_END) -> flash or install (WM_UPG_UPDATE_DONE)
// An ordinary program upgrade is complete after the first.
#pragma once

#include "platform/Worker.h"
#include "ui/controls/LabelStatic.h"
#include "ui/dialogs/BaseDialog.h"
#include "upgrade/dialog/UpgradeWorker.h"
#include "upgrade/download/Downloader.h"
#include "upgrade/download/DownloadFolder.h"

class CDlgNetUpgrade : public CBaseDialog
{
public:
    explicit CDlgNetUpgrade(UpgradeMode mode, const CWindow* parent = nullptr, bool listRoute = false);
    ~CDlgNetUpgrade() override;

    // Tells the server that this dialog's kind of upgrade is done.
    HResult NotifyUpgradeDone(UpgradeMode kind) const;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::vector<SkinSlice> SliceBackground(CSize picture, CSize client) const override;

private:
    enum class Step
    {
        Idle,
        Query,
        Download,
        Update,
        Failing, // the last status is left to be read for a moment
        Done
    };

    void SetCaptions();
    std::string GetTitle() const;
    void SetStatus(const std::string& text);
    void SetButtonStates(bool ok, bool cancel);
    void ShowFieldMissing(const CWindow& label);

    void StartQuery(const std::string& userName);
    void OnWorkerEnd();
    void StartDownload(const std::string& url);
    void OnDownloadProgress(const DownloadProgressInfo* info);
    void OnEndDownload(DownloadEnd end);
    void StartUpdate();
    void OnUpdateFinished(bool done, DWORD details);
    void BecomeIdle();

    const UpgradeMode m_nMode;
    const bool m_bListIniRoute;
    Step m_step = Step::Idle;

    CFont m_fontBold, m_fontLabel;
    CLabelStatic m_stTitle, m_stUser, m_stPassword, m_stBoxId, m_stStatus;
    CEdit m_editUser, m_editPassword, m_editBoxId;
    CProgressCtrl m_progress;
    CButtonEx m_btnOK, m_btnCancel;

    // These two are the worker's while their step runs.
    UpgradeOutcome m_outcome;
    DownloadJob m_job;
    std::optional<DownloadFolder> m_folder;
    std::stop_source m_cancel; // holds from the download to the end of the update
    Worker m_worker;
};
