#include "app/dialogs/DlgInputBox.h"

#include "foundation/library/TextLookup.h"
#include "foundation/link/ShareMem.h"
#include "res/dialogs/InputBox.h"
#include "res/TextIds.h"

#include <algorithm>

namespace {

constexpr int kLongestInput = 100;

} // namespace

CDlgInputBox::CDlgInputBox(const CWindow* parent) : CDialog(IDD_INPUT_BOX, parent) {}

void CDlgInputBox::DoDataExchange()
{
    m_prompt.SubclassDlgItem(IDC_INPUT_PROMPT, *this);
    m_edit.SubclassDlgItem(IDC_INPUT_EDIT, *this);
    m_btnOk.SubclassDlgItem(IDOK, *this);
    m_btnCancel.SubclassDlgItem(IDCANCEL, *this);
}

bool CDlgInputBox::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CDlgInputBox> kRoutes[] = {
        {IDC_INPUT_EDIT, EN_CHANGE, &CDlgInputBox::OnChangeEdit},
    };
    return RouteCommand(*this, kRoutes, command) || CDialog::OnCmdMsg(command);
}

bool CDlgInputBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_btnOk.SetBitmaps(kPushButton, DrawMode::Stretch);
    m_btnCancel.SetBitmaps(kPushButton, DrawMode::Stretch);
    m_leastPromptHeight = m_prompt.GetClientRect().Height();
    return false; // a hidden window must not take the focus
}

void CDlgInputBox::LoadRequest()
{
    const int type = ShareMemType();
    m_request = ParseInputRequest(type, ShareMemPayload());

    SetWindowText(m_request.title);
    m_btnOk.SetText(LoadText(IDT_OK)); // the language may have changed since the last request
    m_btnCancel.SetText(LoadText(IDT_CANCEL));
    m_prompt.SetWindowText(m_request.prompt);
    FitPrompt();

    m_szLastText.clear();
    m_edit.SetWindowText("");
    m_edit.ModifyStyle(ES_NUMBER, type == SPT_INPUTBOX_TEXT ? ES_NUMBER : 0);
    m_edit.SendMessage(EM_LIMITTEXT, kLongestInput);
    m_edit.LimitText(type == SPT_INPUTSTRING || type == SPT_INPUT_NUMBER_EX ? kLongestShortInput : 0);
    m_edit.SetFocus();
}

void CDlgInputBox::InsertCharAtCaret(wchar_t character)
{
    const int start = LOWORD(m_edit.SendMessage(EM_GETSEL));
    m_edit.SetSel(start, start);
    m_edit.SendMessage(EM_REPLACESEL, TRUE, std::wstring(1, character).c_str());
}

// The box grows downwards with a prompt of more than two lines.
void CDlgInputBox::FitPrompt()
{
    const CRect prompt = m_prompt.GetClientRect();
    CClientDC dc(m_prompt);
    const auto font = dc.Select(m_prompt.GetFont());
    const int needed = dc.MeasureText(m_request.prompt, prompt, DT_WORDBREAK | DT_NOPREFIX).Height();
    const int growth = std::max(m_leastPromptHeight, std::min(needed, GetWorkArea().Height() / 2)) - prompt.Height();

    m_prompt.Resize({prompt.Width(), prompt.Height() + growth});
    for (const int id : {IDC_INPUT_EDIT, IDOK, IDCANCEL})
        GetDlgItem(id).MoveWindow(GetDlgItem(id).GetRectInParent().Moved(0, growth));
    Resize({GetWindowRect().Width(), GetWindowRect().Height() + growth});
    CenterWindow();
}

void CDlgInputBox::OnShowWindow(bool shown)
{
    CDialog::OnShowWindow(shown);
    if (shown)
        PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_edit.Handle()), TRUE);
}

void CDlgInputBox::OnChangeEdit()
{
    if (ShareMemType() != SPT_INPUT_NUMBER_EX)
        return;
    const std::string entered = m_edit.GetWindowText();
    m_szLastText = FilterNumberInput(m_szLastText, entered, m_request.decimals);
    if (m_szLastText == entered)
        return;

    const auto caret = static_cast<int>(std::ranges::mismatch(entered, m_szLastText).in1 - entered.begin());
    m_edit.SetWindowText(m_szLastText);
    m_edit.SetSel(caret, caret);
}

void CDlgInputBox::OnOK()
{
    // Enter comes here whichever skinned button has the focus.
    if (GetFocus() == m_btnCancel.Handle())
        return OnCancel();

    if (const auto answer = EncodeInputAnswer(ShareMemType(), m_edit.GetWindowText())) {
        Answer(*answer);
        return;
    }
    MessageBeep(MB_OK);
    m_edit.SetFocus();
    m_edit.SetSel(0, -1);
}

void CDlgInputBox::OnCancel()
{
    Answer(EncodeInputCancel(ShareMemType(), m_request));
}

// Hides first: the next request may show the box again from inside the answer.
void CDlgInputBox::Answer(Bytes payload)
{
    const bool asked = IsWindowVisible();
    ShowWindow(SW_HIDE);
    if (asked && !payload.empty())
        ShareMemReply(ShareMemType(), payload);
}
