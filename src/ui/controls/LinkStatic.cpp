/*
 * Turns a label into a link with a normal, a hover and a visited look. PreSubclassWindow builds
 * the two fonts and settles the address. After that, mouse moves and a timer switch the hover
 * state, and a click opens the address and either marks the link visited or reports the error.
 * Changes of state, colour or underlining go through UpdateLook, which picks the font and the
 * colour.
 */
#include "ui/controls/LinkStatic.h"

#include "platform/Unicode.h"

namespace {

constexpr UINT_PTR kHoverTimer = 100;
constexpr UINT kHoverPeriod = 100;
constexpr int kOverhang = 2; // the last letter may reach beyond the measured width

} // namespace

CRect FitLabelRect(const CRect& label, CSize size, DWORD style)
{
    // For a label 100 wide and a text 60 wide, 40 are spare: SS_RIGHT moves the left edge by 40,
    // SS_CENTER by 20. A larger text makes the spare negative, so the label grows towards the
    // other side.
    const CSize spare(label.Width() - size.cx, label.Height() - size.cy);
    const int dx = style & SS_CENTER ? spare.cx / 2 : style & SS_RIGHT ? spare.cx : 0;
    const int dy = style & SS_CENTERIMAGE ? spare.cy / 2 : 0;
    return CRect(label.TopLeft(), size).Moved(dx, dy);
}

int CLinkStatic::GotoURL(std::string_view address, int showCommand)
{
    return OpenLink(ToWide(address), showCommand);
}

void CLinkStatic::SetLinkAddress(std::string_view address)
{
    m_url = address;
    // Before there is a window the address is only stored; PreSubclassWindow calls this again to
    // apply it.
    if (HasWindow()) {
        FitToText();
        m_tooltip.SetTip(*this, m_url);
    }
}

void CLinkStatic::SetLinkColors(COLORREF link, COLORREF visited, COLORREF hover)
{
    m_linkColor = link;
    m_visitedColor = visited;
    m_hoverColor = hover == CLR_INVALID ? GetSysColor(COLOR_HIGHLIGHT) : hover;
    UpdateLook();
}

void CLinkStatic::MarkVisited(bool visited)
{
    m_bVisited = visited;
    UpdateLook();
}

void CLinkStatic::SetUnderlineMode(Underline mode)
{
    m_underlineMode = mode;
    UpdateLook();
}

void CLinkStatic::SetHandCursor(HCURSOR cursor)
{
    m_hCursor = cursor ? cursor : LoadCursorW(nullptr, IDC_HAND);
}

void CLinkStatic::EnableAutoSize(bool enable)
{
    m_bAutoSize = enable;
    FitToText();
}

void CLinkStatic::FitToText()
{
    if (!m_bAutoSize || !HasWindow())
        return;
    CClientDC dc(*this);
    const auto font = dc.Select(m_fontUnderlined);
    const CSize text = dc.GetTextExtent(GetWideText());
    const CRect window = GetRectInParent();
    const CRect client = GetClientRect();
    // The frame is added because MoveWindow takes the outer size: a text 60 wide in a window with
    // 2 pixels of frame on each side needs 60 + 2 + 4 = 66.
    const CSize size(text.cx + kOverhang + window.Width() - client.Width(),
                     text.cy + window.Height() - client.Height());
    MoveWindow(FitLabelRect(window, size, GetStyle()));
}

void CLinkStatic::PreSubclassWindow()
{
    CLabelStatic::PreSubclassWindow();
    // Without SS_NOTIFY a static control sends no STN_CLICKED.
    ModifyStyle(0, SS_NOTIFY);
    if (GetWideText().empty())
        SetWindowText(m_url);

    // The fonts must exist before SetLinkAddress below, whose FitToText measures with the
    // underlined one.
    LOGFONTW description = DescribeFont(GetFont() ? GetFont() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    m_fontNormal = CFont(description);
    description.lfUnderline = TRUE;
    m_fontUnderlined = CFont(description);

    SetLinkAddress(m_url.empty() ? GetWindowText() : m_url);
    UpdateLook();
}

LRESULT CLinkStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_SETCURSOR)
        return CLabelStatic::WindowProc(message, wParam, lParam);
    // Returning TRUE ends the handling of the message, so no default cursor replaces this one.
    SetCursor(m_hCursor);
    return TRUE;
}

bool CLinkStatic::OnReflected(Command& command)
{
    if (command.code != STN_CLICKED)
        return false;
    OnClicked();
    return true;
}

void CLinkStatic::OnMouseMove(UINT, CPoint)
{
    // Only the first move onto the label starts the timer; later ones find m_bOver set.
    if (!std::exchange(m_bOver, true)) {
        UpdateLook();
        SetTimer(kHoverTimer, kHoverPeriod);
    }
    Default();
}

void CLinkStatic::OnTimer(UINT_PTR)
{
    // Leaving the label sends it no mouse move, so the position is polled every 100 ms. A position
    // that can't be read counts as outside.
    if (CPoint cursor; !GetCursorPos(&cursor) || !GetClientRect().Contains(ScreenToClient(cursor))) {
        m_bOver = false;
        KillTimer(kHoverTimer);
        UpdateLook();
    }
}

void CLinkStatic::OnClicked()
{
    // The hover look ends before the address is opened; the next move over the label brings it
    // back.
    m_bOver = false;
    UpdateLook();
    if (const int result = GotoURL(m_url); result > kLastLinkError) {
        MarkVisited(true);
    } else {
        MessageBeep(MB_ICONWARNING);
        ReportError(result);
    }
}

void CLinkStatic::ReportError(int result) const
{
    const std::string text = "Unable to open hyperlink:\n\n" + m_url + "\n\n" + DescribeLinkError(result);
    MessageBoxW(GetParent().Handle(), ToWide(text).c_str(), nullptr, MB_ICONWARNING);
}

void CLinkStatic::UpdateLook()
{
    const bool underlined = m_underlineMode == Underline::Always || (m_underlineMode == Underline::OnHover && m_bOver);
    SetFont(underlined ? m_fontUnderlined.Get() : m_fontNormal.Get());
    // Hovering takes precedence over visited, and visited over the normal colour.
    SetTextColor(m_bOver ? m_hoverColor : m_bVisited ? m_visitedColor : m_linkColor);
}
