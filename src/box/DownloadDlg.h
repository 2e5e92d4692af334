// The dialog that selects the vehicle's make in the box before a diagnosis, or sends it a program instead.
// DoModal gives IDOK only when the box has acknowledged that, and returns with the worker ended and the port free.
#pragma once

#include "box/download/ProgramDownload.h"
#include "box/link/ComPort.h"
#include "platform/Guarded.h"
#include "platform/Worker.h"
#include "ui/dialogs/BaseDialog.h"

class CDownloadDlg : public CBaseDialog
{
public:
    // "familyFolder" is the name of the folder above the diagnosis version's.
    explicit CDownloadDlg(const Path& familyFolder, const CWindow* parent = nullptr);

    bool SendSwitchCommand(BoxSwitch position);
    bool OnCmdMsg(Command& command) override;

    Path m_programFile; // the diagnosis folder's "DOWNLOAD.BIN"
    bool m_downloadProgram = false;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override { OnStop(); }
    void OnSysCommand(UINT id) override;
    void OnClose() override;
    void OnDestroy() override;
    HBRUSH OnCtlColor(CDC& dc, CWindow control, UINT message) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void SetTitle();
    void OnStop();
    void OnDone();
    void ShowNotice(LinkNotice notice);
    void ShowProgress(int sent, int range);
    void SetLabel(const CWindow& label, TextId text);

    // On the worker.
    void SelectMakeProc(const std::stop_token& stop);
    void DownloadProgramProc(const std::stop_token& stop);
    DownloadLink MakeLink(const std::stop_token& stop);
    // Waits until the dialog's thread has run the action. Once the user has cancelled, it is dropped.
    void InDialog(std::function<void()> action);

    VehicleFamily m_family;
    CStatic m_status;
    CProgressCtrl m_progress;
    CButtonEx m_btnCancel;
    CComPort m_port;
    bool m_stopped = false;
    Guarded<std::function<void()>> m_action;
    Worker m_worker;
};

// A message box with the document's box identification.
void ShowBoxVersion();
