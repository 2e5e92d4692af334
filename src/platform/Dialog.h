// Modal and modeless dialogs from the program's templates, on any thread.
#pragma once

#include "platform/Wnd.h"

#include <optional>

class CDialog : public CWnd
{
public:
    explicit CDialog(int templateId, const CWindow* parent = nullptr);

    // The colours of every dialog that chooses none of its own.
    static void SetDialogBkColor(COLORREF background, COLORREF text);

    // The result given to EndDialog; IDCANCEL when the thread is told to quit, -1 when there is no window.
    // The dialog is centred unless OnInitDialog has placed it.
    int DoModal();
    // Modeless: hidden until shown, unless the template says otherwise.
    bool Create(const CWindow* parent = nullptr);
    // Ends a modal dialog and hides a modeless one.
    void EndDialog(int result);

    bool OnCmdMsg(Command& command) override;
    bool PreTranslateMessage(MSG& message) override;

protected:
    // The place to attach the control members; it runs first thing in CDialog::OnInitDialog.
    virtual void DoDataExchange() {}
    // False when the dialog has set the focus itself.
    virtual bool OnInitDialog();
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    // The parent, or without one the innermost modal dialog of this thread.
    virtual HWND GetOwnerWindow() const;

    HBRUSH OnCtlColor(CDC& dc, CWindow control, UINT message) override;

    int GetTemplateId() const { return m_templateId; }
    bool IsModal() const { return m_modal; }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool CreateFromTemplate(HWND owner);
    void RunModalLoop();

    int m_templateId;
    HWND m_parent;
    bool m_modal = false;
    std::optional<int> m_result;
};
