// The mouse, the keyboard and the check state. The look is in ButtonExDrawing.cpp.
#include "ui/controls/ButtonEx.h"

#include "foundation/library/TextLookup.h"

namespace {

constexpr UINT WM_UNCHECK = WM_USER + 273; // another radio button of the group has been checked

bool StartsGroup(HWND control)
{
    return CWindow(control).GetStyle() & WS_GROUP;
}

} // namespace

// The kind must be read before the style changes: BS_OWNERDRAW takes the same bits as the check
// box and radio types. From then on the system keeps no check state for the button, so WindowProc
// answers for it from m_bChecked.
void CButtonEx::PreSubclassWindow()
{
    const DWORD type = GetStyle() & BS_TYPEMASK;
    m_nKind = type == BS_AUTOCHECKBOX ? Kind::CheckBox : type == BS_AUTORADIOBUTTON ? Kind::Radio : Kind::Push;
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

LRESULT CButtonEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case BM_GETCHECK:
        return m_bChecked;
    case BM_SETCHECK:
        OnSetCheck(wParam != 0);
        return 0;
    case WM_UNCHECK:
        OnSetCheck(false);
        return 0;
    case BM_SETSTYLE: // the dialog manager would turn its default button back into a plain one
        return 0;
    case WM_SETTEXT:
    case WM_SIZE:
    case WM_MOVE: // other parts of the parent show through now
        Invalidate(false);
        break;
    }
    return CButton::WindowProc(message, wParam, lParam);
}

bool CButtonEx::OnReflected(Command& command)
{
    if (command.code == BN_CLICKED) {
        EndTracking();
        m_clickSound.Play();
    }
    return false;
}

void CButtonEx::OnLButtonDown(UINT, CPoint)
{
    if (m_bHover && TrackLeaving(TME_CANCEL))
        m_bHover = false;
    Default();
    // Set only after the default handling of the press; until then FollowCursor does nothing.
    m_bTracking = true;
}

void CButtonEx::OnLButtonUp(UINT, CPoint point)
{
    // The toggle comes before Default, which gives up the capture tested here and reports the
    // click, so the parent's handler already finds the new state. WindowFromPoint respects the
    // window's region, so a release on a cut-away corner counts as outside.
    if (HasCapture() && WindowFromPoint(ClientToScreen(point)) == m_hWnd)
        Toggle();
    m_bTracking = false;
    Default();
}

void CButtonEx::OnLButtonDblClk(UINT keys, CPoint point)
{
    // The second press of a fast pair is handled as an ordinary press, so quick clicks each count.
    SendMessage(WM_LBUTTONDOWN, keys, point.ToParam());
}

void CButtonEx::OnMouseMove(UINT, CPoint)
{
    if (m_bTracking && HasCapture()) {
        // Hover starts only when the system accepts the request for a leave message; without that
        // message nothing would end the highlight.
        FollowCursor();
    } else if (!m_bHover && TrackLeaving(0)) {
        m_bHover = true;
        Invalidate(false);
    }
    Default();
}

void CButtonEx::OnMouseLeave()
{
    m_bHover = false;
    Invalidate(false);
}

void CButtonEx::OnKeyDown(UINT virtualKey)
{
    if (virtualKey == VK_SPACE)
        Toggle();
    Default();
}

void CButtonEx::OnKillFocus()
{
    EndTracking();
    Default();
}

// A push button never becomes checked. A radio button clears its group even if it was checked
// already, while unchecking never reaches the group, so WM_UNCHECK cannot bounce between buttons.
void CButtonEx::OnSetCheck(bool checked)
{
    checked = checked && m_nKind != Kind::Push;
    if (std::exchange(m_bChecked, checked) != checked)
        Invalidate(false);
    if (checked && m_nKind == Kind::Radio)
        UncheckGroup();
}

void CButtonEx::Toggle()
{
    SetCheck(m_nKind == Kind::Radio || !m_bChecked);
}

// Walks back to the sibling that starts the group, or to the first one, then forward to the next
// start. With A, B, C, D, where A and D have WS_GROUP, a call from C sends to A and B and stops at
// D.
void CButtonEx::UncheckGroup() const
{
    HWND control = m_hWnd;
    while (!StartsGroup(control) && GetWindow(control, GW_HWNDPREV))
        control = GetWindow(control, GW_HWNDPREV);
    do {
        if (control != m_hWnd)
            CWindow(control).SendMessage(WM_UNCHECK);
        control = GetWindow(control, GW_HWNDNEXT);
    } while (control && !StartsGroup(control));
}

bool CButtonEx::TrackLeaving(DWORD flags) const
{
    TRACKMOUSEEVENT request{.cbSize = sizeof request, .dwFlags = TME_LEAVE | flags, .hwndTrack = m_hWnd};
    return TrackMouseEvent(&request);
}

// During a press the button looks pushed only while the cursor is on its shape. True when that changed its
// state, which draws it anew.
bool CButtonEx::FollowCursor()
{
    CPoint cursor;
    if (!m_bTracking || !HasCapture() || !GetCursorPos(&cursor))
        return false;
    const bool over = WindowFromPoint(cursor) == m_hWnd;
    // This also ends the recursion: SetPushed draws the button, DrawItem calls here again, finds
    // the states equal and goes on to paint.
    if (over == IsPushed())
        return false;
    SetPushed(over);
    return true;
}

void CButtonEx::EndTracking()
{
    m_bTracking = false;
    if (HasCapture())
        ReleaseCapture();
}

void SetButtonTextFromLib(CButtonEx& button, TextId id)
{
    // A text that is missing counts as empty, and an empty sound name selects the default click.
    const std::string text = GetTextFromLib(id).value_or("");
    button.m_clickSound.SetSound(GetSoundPart(text));
    button.SetText(GetTextPart(text));
}
