// What can be done with any window. A CWindow only names one; CWnd is the object that handles its messages.
// Without a handle every operation does nothing.
#pragma once

#include "platform/Geometry.h"

#include <string>
#include <string_view>

class CWindow
{
public:
    CWindow() = default;
    explicit CWindow(HWND window) : m_hWnd(window) {}

    HWND Handle() const { return m_hWnd; }
    bool HasWindow() const { return m_hWnd != nullptr; }

    CWindow GetParent() const { return CWindow(::GetParent(m_hWnd)); }
    CWindow GetDlgItem(int id) const { return CWindow(::GetDlgItem(m_hWnd, id)); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    template <class T>
    LRESULT SendMessage(UINT message, WPARAM wParam, T* pointer) const
    {
        return SendMessage(message, wParam, reinterpret_cast<LPARAM>(pointer));
    }
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    std::string GetWindowText() const;
    std::wstring GetWideText() const; // what the user typed, before any code page had its say
    void SetWindowText(std::string_view text) const;
    void SetWindowText(std::wstring_view text) const;

    HFONT GetFont() const;
    void SetFont(HFONT font, bool redraw = true) const;

    DWORD GetStyle() const { return GetWindowLongW(m_hWnd, GWL_STYLE); }
    // A change of the frame takes effect at once only with SWP_FRAMECHANGED as positionFlags.
    void ModifyStyle(DWORD remove, DWORD add, UINT positionFlags = 0) const;

    // Also ends the window's being hidden along with its minimized owner: restoring that no longer shows it.
    void ShowWindow(int command) const;
    void SetVisible(bool visible) const { ShowWindow(visible ? SW_SHOW : SW_HIDE); }
    bool IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    // Shown, or hidden by Windows only along with its minimized owner, which shows it again when restored.
    bool IsOpen() const { return IsWindowVisible() || IsHiddenWithOwner(); }
    bool EnableWindow(bool enable) const { return ::EnableWindow(m_hWnd, enable); } // true when it was disabled
    bool IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    bool IsIconic() const { return ::IsIconic(m_hWnd); }
    bool IsZoomed() const { return ::IsZoomed(m_hWnd); }
    void SetFocus() const;

    CRect GetClientRect() const;
    CRect GetWindowRect() const;   // on the screen
    CRect GetRectInParent() const; // as MoveWindow takes it
    CPoint ScreenToClient(CPoint point) const;
    CRect ScreenToClient(const CRect& rect) const { return {ScreenToClient(rect.TopLeft()), rect.Size()}; }
    CPoint ClientToScreen(CPoint point) const;
    void MoveWindow(const CRect& rect, bool repaint = true) const;
    void SetWindowPos(HWND after, const CRect& rect, UINT flags) const;
    void Resize(CSize size) const { SetWindowPos(nullptr, {{}, size}, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE); }
    // Over its parent or visible owner, else on the screen; never beyond the work area's top left.
    void CenterWindow() const;
    CRect GetWorkArea() const; // of the monitor the window is on

    void Invalidate(bool erase = true) const;
    void InvalidateRect(const CRect& rect, bool erase = true) const;
    void UpdateWindow() const;
    void RedrawWindow(UINT flags = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW) const;
    void SetRedraw(bool redraw) const { SendMessage(WM_SETREDRAW, redraw); }

    UINT_PTR SetTimer(UINT_PTR id, UINT milliseconds) const;
    void KillTimer(UINT_PTR id) const;
    bool HasCapture() const { return m_hWnd && GetCapture() == m_hWnd; }

protected:
    // Windows marks a window that it hides along with its minimized owner, and shows it again when the owner is
    // restored. It keeps that mark through a hide of the hidden window, so a window closed in between would come
    // back. We keep a mark of our own, which every ShowWindow ends; CWnd sets it and heeds it.
    bool IsHiddenWithOwner() const;
    void MarkHiddenWithOwner(bool hidden) const;

    HWND m_hWnd = nullptr;
};

// The hourglass, for the length of a scope.
class CWaitCursor
{
public:
    CWaitCursor() : m_previous(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor() { SetCursor(m_previous); }

private:
    HCURSOR m_previous;
};
