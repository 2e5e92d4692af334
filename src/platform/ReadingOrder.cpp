#include "platform/ReadingOrder.h"

#include <algorithm>
#include <atomic>

namespace {

std::atomic<bool> g_rightToLeft = false;

// Hebrew, Arabic and the scripts between them, and the presentation forms of Hebrew and Arabic.
bool HasRightToLeftLetter(std::wstring_view text)
{
    return std::ranges::any_of(text,
                               [](wchar_t c) { return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFEFC); });
}

bool ReadsRightToLeft(std::wstring_view text)
{
    return g_rightToLeft && HasRightToLeftLetter(text);
}

void SetOwnReadingOrder(HWND window)
{
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    const LONG_PTR wanted = (style & ~WS_EX_RTLREADING) | ReadingOrderExStyle();
    if (wanted != style) {
        SetWindowLongPtrW(window, GWL_EXSTYLE, wanted);
        InvalidateRect(window, nullptr, TRUE);
    }
}

BOOL CALLBACK ApplyToWindow(HWND window, LPARAM)
{
    ApplyReadingOrder(window);
    return TRUE;
}

BOOL CALLBACK ApplyToChild(HWND window, LPARAM)
{
    SetOwnReadingOrder(window);
    return TRUE;
}

} // namespace

bool TextReadsRightToLeft()
{
    return g_rightToLeft;
}

void SetTextReadsRightToLeft(bool rightToLeft)
{
    if (g_rightToLeft.exchange(rightToLeft) != rightToLeft)
        EnumThreadWindows(GetCurrentThreadId(), ApplyToWindow, 0);
}

UINT ReadingOrderFormat(std::wstring_view text)
{
    return ReadsRightToLeft(text) ? DT_RTLREADING : 0;
}

UINT ReadingOrderOptions(std::wstring_view text)
{
    return ReadsRightToLeft(text) ? ETO_RTLREADING : 0;
}

DWORD ReadingOrderExStyle()
{
    return g_rightToLeft ? WS_EX_RTLREADING : 0;
}

void ApplyReadingOrder(HWND window)
{
    SetOwnReadingOrder(window);
    EnumChildWindows(window, ApplyToChild, 0); // all descendants, not only the children
}
