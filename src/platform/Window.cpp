#include "platform/Window.h"

#include "platform/Unicode.h"

#include <algorithm>

// Several system calls take a null handle to mean "every window" or "this thread", hence the guards.

LRESULT CWindow::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd ? ::SendMessageW(m_hWnd, message, wParam, lParam) : 0;
}

bool CWindow::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd && ::PostMessageW(m_hWnd, message, wParam, lParam);
}

std::string CWindow::GetWindowText() const
{
    return ToText(GetWideText());
}

std::wstring CWindow::GetWideText() const
{
    std::wstring text(SendMessage(WM_GETTEXTLENGTH), L'\0');
    text.resize(SendMessage(WM_GETTEXT, text.size() + 1, text.data()));
    return text;
}

void CWindow::SetWindowText(std::string_view text) const
{
    SetWindowText(ToWide(text));
}

void CWindow::SetWindowText(std::wstring_view text) const
{
    SendMessage(WM_SETTEXT, 0, std::wstring(text).c_str());
}

HFONT CWindow::GetFont() const
{
    return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
}

void CWindow::SetFont(HFONT font, bool redraw) const
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

void CWindow::ModifyStyle(DWORD remove, DWORD add, UINT positionFlags) const
{
    SetWindowLongW(m_hWnd, GWL_STYLE, static_cast<LONG>((GetStyle() & ~remove) | add));
    if (positionFlags)
        SetWindowPos(nullptr, {}, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | positionFlags);
}

namespace {

constexpr wchar_t kHiddenWithOwner[] = L"Kavro.HiddenWithOwner"; // a window property

} // namespace

void CWindow::ShowWindow(int command) const
{
    MarkHiddenWithOwner(false);
    ::ShowWindow(m_hWnd, command);
}

bool CWindow::IsHiddenWithOwner() const
{
    return m_hWnd && GetPropW(m_hWnd, kHiddenWithOwner);
}

void CWindow::MarkHiddenWithOwner(bool hidden) const
{
    if (!m_hWnd)
        return;
    if (hidden)
        SetPropW(m_hWnd, kHiddenWithOwner, m_hWnd); // any value but null
    else
        RemovePropW(m_hWnd, kHiddenWithOwner);
}

void CWindow::SetFocus() const
{
    if (m_hWnd)
        ::SetFocus(m_hWnd);
}

CRect CWindow::GetClientRect() const
{
    CRect rect;
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

CRect CWindow::GetWindowRect() const
{
    CRect rect;
    ::GetWindowRect(m_hWnd, &rect);
    return rect;
}

CRect CWindow::GetRectInParent() const
{
    return GetStyle() & WS_CHILD ? GetParent().ScreenToClient(GetWindowRect()) : GetWindowRect();
}

CPoint CWindow::ScreenToClient(CPoint point) const
{
    ::ScreenToClient(m_hWnd, &point);
    return point;
}

CPoint CWindow::ClientToScreen(CPoint point) const
{
    ::ClientToScreen(m_hWnd, &point);
    return point;
}

void CWindow::MoveWindow(const CRect& rect, bool repaint) const
{
    ::MoveWindow(m_hWnd, rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

void CWindow::SetWindowPos(HWND after, const CRect& rect, UINT flags) const
{
    ::SetWindowPos(m_hWnd, after, rect.left, rect.top, rect.Width(), rect.Height(), flags);
}

CRect CWindow::GetWorkArea() const
{
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfoW(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

void CWindow::CenterWindow() const
{
    CRect over = GetParent().GetClientRect();
    CRect within = over;
    if (!(GetStyle() & WS_CHILD)) {
        const CWindow owner(GetWindow(m_hWnd, GW_OWNER));
        const bool overOwner = owner.IsWindowVisible() && !owner.IsIconic();
        within = (overOwner ? owner : *this).GetWorkArea();
        over = overOwner ? owner.GetWindowRect() : within;
    }

    const CSize size = GetWindowRect().Size();
    const CPoint origin(std::max(std::min(over.Center().x - size.cx / 2, within.right - size.cx), within.left),
                        std::max(std::min(over.Center().y - size.cy / 2, within.bottom - size.cy), within.top));
    SetWindowPos(nullptr, {origin, size}, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWindow::Invalidate(bool erase) const
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWindow::InvalidateRect(const CRect& rect, bool erase) const
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, &rect, erase);
}

void CWindow::UpdateWindow() const
{
    if (m_hWnd)
        ::UpdateWindow(m_hWnd);
}

void CWindow::RedrawWindow(UINT flags) const
{
    if (m_hWnd)
        ::RedrawWindow(m_hWnd, nullptr, nullptr, flags);
}

UINT_PTR CWindow::SetTimer(UINT_PTR id, UINT milliseconds) const
{
    return m_hWnd ? ::SetTimer(m_hWnd, id, milliseconds, nullptr) : 0;
}

void CWindow::KillTimer(UINT_PTR id) const
{
    if (m_hWnd)
        ::KillTimer(m_hWnd, id);
}
