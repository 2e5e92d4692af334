#include "app/dialogs/DlgMessageBox.h"

#include "document/VelmiraDoc.h"
#include "platform/Text.h"
#include "res/dialogs/MessageWindow.h"
#include "res/TextIds.h"

#include <algorithm>

CDlgMessageBox::CDlgMessageBox(const CWindow* parent) : CDialog(IDD_MESSAGE_WINDOW, parent) {}

CDlgMessageBox::LineCount CDlgMessageBox::CountLines(std::size_t charWidth, std::string_view text)
{
    constexpr std::size_t kLineWidth = 210;
    LineCount count;
    for (const std::string& line : SplitText(text, "\n")) {
        const std::size_t width = line.size() * charWidth;
        count.longest = std::max(count.longest, line.size());
        count.lines += width <= kLineWidth ? 1 : width / kLineWidth + 1;
    }
    return count;
}

void CDlgMessageBox::DoDataExchange()
{
    m_btnOk.SubclassDlgItem(IDOK, *this);
    m_btnCancel.SubclassDlgItem(IDCANCEL, *this);
}

bool CDlgMessageBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_szTitle);
    GetDlgItem(IDC_MESSAGE_TEXT).SetFont(g_pDoc->m_fontText14.Get());
    GetDlgItem(IDC_MESSAGE_TEXT).SetWindowText(m_szText);
    LayoutButtons();
    SetCaptions();
    return false; // a hidden window must not take the focus
}

void CDlgMessageBox::LayoutButtons()
{
    const CRect client = GetClientRect();
    const CRect first({2, client.bottom - 62}, {m_nStyle == MB_OK ? client.Width() - 4 : (client.Width() - 6) / 2, 60});
    m_btnOk.MoveWindow(first);
    m_btnCancel.MoveWindow(first.Moved(first.Width() + 2, 0));
    for (CButtonEx* const button : {&m_btnOk, &m_btnCancel}) {
        button->SetFont(g_pDoc->m_fontText14b.Get());
        button->SetBitmaps(kPushButton, DrawMode::OwnSize);
    }
}

void CDlgMessageBox::SetCaptions()
{
    SetButtonTextFromLib(m_btnOk, m_nStyle == MB_YESNO ? IDT_YES : m_nStyle == MB_RETRYCANCEL ? IDT_RETRY : IDT_OK);
    SetButtonTextFromLib(m_btnCancel, m_nStyle == MB_YESNO ? IDT_NO : IDT_CANCEL);
    m_btnCancel.SetVisible(m_nStyle == MB_OKCANCEL || m_nStyle == MB_YESNO || m_nStyle == MB_RETRYCANCEL);
}
