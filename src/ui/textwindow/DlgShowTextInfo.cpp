#include "ui/textwindow/DlgShowTextInfo.h"

#include "foundation/link/ShareMem.h"
#include "res/dialogs/TextWindow.h"
#include "res/Pictures.h"
#include "ui/controls/ButtonPictures.h"

#include <algorithm>

CDlgShowTextInfo::CDlgShowTextInfo(const CWindow* parent) : CBaseDialog(IDD_TEXT_WINDOW, parent)
{
    SetBackground(L"ShowText", IDB_TEXT_BACKGROUND);
}

void CDlgShowTextInfo::DoDataExchange()
{
    m_label.SubclassDlgItem(IDC_TEXT_LABEL, *this);
    m_btnTextClose.SubclassDlgItem(IDC_TITLE_CLOSE, *this);
    m_btnFirst.SubclassDlgItem(IDC_TEXT_FIRST, *this);
    m_btnSecond.SubclassDlgItem(IDC_TEXT_SECOND, *this);
    m_sbHorz.SubclassDlgItem(IDC_TEXT_HSCROLL, *this);
    m_sbVert.SubclassDlgItem(IDC_TEXT_VSCROLL, *this);
}

bool CDlgShowTextInfo::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CDlgShowTextInfo> kRoutes[] = {
        {IDC_TEXT_FIRST, BN_CLICKED, &CDlgShowTextInfo::OnButton1},
        {IDC_TEXT_SECOND, BN_CLICKED, &CDlgShowTextInfo::OnButton2},
    };
    return RouteCommand(*this, kRoutes, command) || CBaseDialog::OnCmdMsg(command);
}

bool CDlgShowTextInfo::OnInitDialog()
{
    CBaseDialog::OnInitDialog();
    m_btnTextClose.SetBitmaps(kCloseButton, DrawMode::OwnSize);
    for (CButtonEx* const button : {&m_btnFirst, &m_btnSecond}) {
        button->SetBitmaps(kPushButton, DrawMode::Stretch);
        button->SetFont(m_label.GetTextFont());
    }
    m_initialClient = GetClientRect().Size();
    m_initialLabel = m_label.GetClientRect().Size();

    if (IsModal()) {
        LayoutWindow();
        AnswerIfBusy();
    }
    return IsModal(); // a hidden window must not take the focus
}

void CDlgShowTextInfo::ShowText()
{
    const int buttons = std::clamp<int>(m_nButtonSet, BUTTONS_OK, BUTTONS_HIDDEN_OK);
    Present(MakeTextInfoStyle(m_nBoxKind, buttons, m_bJoinLines, m_bReply));
}

void CDlgShowTextInfo::SetText(std::string_view text, std::string_view title, TextInfoStyle style)
{
    m_szShowText = text;
    m_szShowTitle = title;
    m_nBoxKind = GetTextStyleKind(style);
    m_nButtonSet = IsBusyTextStyle(style) ? BUTTONS_NONE : GetTextStyleButtons(style);
    m_bJoinLines = GetTextStyleJoinLines(style);
    m_bReply = GetTextStyleReply(style);
    Present(MakeTextInfoStyle(m_nBoxKind, IsInfoTextStyle(style) ? BUTTONS_HIDDEN_OK : m_nButtonSet, m_bJoinLines,
                              m_bReply));
}

void CDlgShowTextInfo::Present(TextInfoStyle style)
{
    m_nBoxStyle = style;
    m_nResult = RESULT_NONE;
    if (!HasWindow())
        return;

    LayoutWindow();
    ShowWindow(SW_SHOW);
    SetForegroundWindow(m_hWnd);
    (m_btnFirst.IsWindowVisible() ? m_btnFirst : static_cast<CWindow&>(*this)).SetFocus();
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    AnswerIfBusy();
}

void CDlgShowTextInfo::AnswerIfBusy() const
{
    if (IsBusyTextStyle(m_nBoxStyle) && m_bReply)
        ShareMemWrite(ByteVector{0});
}

// Enter presses the button that has the focus; the dialog manager does that only for plain push buttons.
void CDlgShowTextInfo::OnOK()
{
    if (GetFocus() == m_btnSecond.Handle())
        OnButton2();
    else
        OnButton1();
}

void CDlgShowTextInfo::OnButton1()
{
    if (m_nBoxKind == TEXT_INFO)
        EndDialog(IDOK);
    else if (m_nBoxKind == TEXT_QUESTION)
        Answer(0);
}

void CDlgShowTextInfo::OnButton2()
{
    if (m_nBoxKind == TEXT_QUESTION)
        Answer(1);
}

void CDlgShowTextInfo::Answer(std::size_t button)
{
    if (m_nResult != RESULT_NONE)
        return; // a second click that was already on its way
    const TextInfoButtonSet buttons = GetTextInfoButtonSet(GetTextStyleButtons(m_nBoxStyle));
    m_nResult = button < buttons.size() ? buttons[button].result : RESULT_OK;
    EndDialog(button == 0 ? IDOK : IDCANCEL);

    // Last, because the next request may arrive inside this call and must find the question answered.
    if (m_bReply)
        ShareMemWrite(ByteWriter().U8(m_nResult).Data());
}

int CDlgShowTextInfo::GetFlashFrame()
{
    return m_flashBusy.CurrentFrame().value_or(0);
}

int CDlgShowTextInfo::GetFlashTotalFrames()
{
    return m_flashBusy.GetTotalFrames().value_or(-1);
}

bool CDlgShowTextInfo::FlashGotoFrame(int frame, bool redraw)
{
    const bool moved = m_flashBusy.GotoFrame(frame);
    if (moved && redraw)
        RedrawWindow(RDW_ALLCHILDREN | RDW_UPDATENOW);
    return moved;
}

HBRUSH CDlgShowTextInfo::OnCtlColor(CDC& dc, CWindow control, UINT message)
{
    if (message != WM_CTLCOLORDLG)
        return CBaseDialog::OnCtlColor(dc, control, message);
    dc.SetBkMode(TRANSPARENT);
    return GetBkBrush();
}
