// The dialog that updates the box's own program from the upgrade server, with a log of every step.
#pragma once

#include "box/link/ComPort.h"
#include "platform/Worker.h"
#include "ui/controls/LabelStatic.h"
#include "ui/dialogs/BaseDialog.h"
#include "upgrade/boxprogram/BoxProgramUpdate.h"
#include "upgrade/server/Queries.h"

class CVelmira_UpdataDlg : public CBaseDialog
{
public:
    explicit CVelmira_UpdataDlg(const CWindow* parent = nullptr);
    ~CVelmira_UpdataDlg() override { m_worker.Stop(); }

    void AppendLog(std::string_view text, bool endLine = true);
    void AppendLogText(TextId text, bool endLine = true);
    const std::string& GetSerialNumber() const { return m_strSerialNumber; }

    // Writes the section files of the folder "TEXT.BIN" beside the program, and reports on the status label.
    void UpdateAllSections();

    bool OnCmdMsg(Command& command) override;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    enum class Controls
    {
        All,
        WithoutAddress,
        Flashing
    };

    // What the user has entered, as the worker gets it.
    struct Order
    {
        UpgradeLogin login;
        std::uint8_t downloadFlags = 0;
        BoxProgramFiles files;
    };

    void InitControls();
    void LoadTexts();
    void EnableControls(Controls state);
    void OnSettings();
    void OnBrowse();
    void OnSelect(Command& command);
    void OnDownloadProgress(LPARAM info);
    void OnWorkerEnd();

    // UpdataDlgWorker.cpp. The worker reaches the controls only through OnDialogThread.
    void StartWorker(Worker::Work work);
    void OnDialogThread(const std::function<void()>& action) const;
    IapOwner LoaderOwner(const std::stop_token& stop);
    void UpgradeWorker(Order order, const std::stop_token& stop);
    void DownloadAndFlash(IapLoader& loader, Order order, const std::string& urlBase, const std::stop_token& stop);

    std::string m_strSerialNumber;
    bool m_bWorking = false;
    bool m_bUpgrading = false; // the box is being written
    bool m_bClosing = false;   // as soon as the worker has ended

    CFont m_font;
    CEdit m_editUser, m_editPassword;
    CWindow m_editLog;
    CLabelStatic m_stStatus;
    std::array<CLabelStatic, 3> m_labels;
    CButtonEx m_btnBrowse, m_btnSettings, m_btnOk, m_btnExit;
    CProgressCtrl m_progress;

    CComPort m_port;
    UpdataLink m_link; // the worker's
    Worker m_worker;
};
