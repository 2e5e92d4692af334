#include "ui/controls/SelfDrawnStatic.h"

// For several messages the system's control would draw itself at once, in its own way; it does not get them.
LRESULT CSelfDrawnStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT:
        if (lParam && GetWideText() == reinterpret_cast<const wchar_t*>(lParam))
            return TRUE;
        [[fallthrough]];
    case WM_ENABLE:
    case WM_UPDATEUISTATE:
    case WM_SIZE:
    case WM_MOVE:
        Invalidate(false);
        return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
    case WM_SETFONT:
        Invalidate(false);
        return DefWindowProc(message, wParam, FALSE);
    default:
        return CStatic::WindowProc(message, wParam, lParam);
    }
}

void CSelfDrawnStatic::OnPaint()
{
    CPaintDC target(*this);
    if (const CRect client = GetClientRect(); !client.IsEmpty()) {
        CBufferedDC dc(target, client);
        Draw(dc, client);
    }
}
