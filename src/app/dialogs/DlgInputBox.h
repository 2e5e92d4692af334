// The modeless box that asks for a number or a text on behalf of the diagnosis program, and answers it.
#pragma once

#include "app/dialogs/InputRequest.h"
#include "platform/Dialog.h"
#include "ui/controls/ButtonEx.h"

class CDlgInputBox : public CDialog
{
public:
    explicit CDlgInputBox(const CWindow* parent = nullptr);

    // Fills the box from the request in the shared block; the caller shows it.
    void LoadRequest();
    void InsertCharAtCaret(wchar_t character); // in front of a selection, which it does not replace

    bool OnCmdMsg(Command& command) override;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnShowWindow(bool shown) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void FitPrompt();
    void OnChangeEdit();
    void Answer(Bytes payload);

    InputRequest m_request;
    std::string m_szLastText; // the last that the number filter let through
    int m_leastPromptHeight = 0;

    CStatic m_prompt;
    CEdit m_edit;
    CButtonEx m_btnOk;
    CButtonEx m_btnCancel;
};
