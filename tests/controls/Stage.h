// A window for controls to stand on, with a real mouse.
#pragma once

#include "platform/ListControls.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

class Stage : public CWnd
{
public:
    // It paints its left part when it erases and the rest when it paints, as different dialogs do.
    static constexpr COLORREF kLeft = RGB(241, 243, 249);
    static constexpr COLORREF kRight = RGB(60, 90, 130);
    static constexpr int kSplit = 500;

    Stage()
    {
        CreateEx(WS_EX_TOPMOST, nullptr, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, {20, 20, 780, 580}, CWindow());
        MoveMouse(*this, {750, 550});
    }

    void Add(CWnd& control, const wchar_t* className, DWORD style, const CRect& rect, const std::wstring& text = {})
    {
        const HWND window =
            CreateWindowW(className, text.c_str(), WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.Width(),
                          rect.Height(), m_hWnd, reinterpret_cast<HMENU>(++m_lastId), nullptr, nullptr);
        CWindow(window).SetFont(m_font.Get());
        ASSERT_TRUE(control.SubclassWindow(window));
    }

    static void MoveMouse(const CWindow& window, CPoint point)
    {
        const CPoint target = window.ClientToScreen(point);
        SetCursorPos(target.x, target.y);
        Mouse(MOUSEEVENTF_MOVE);
    }

    static void Mouse(DWORD event)
    {
        mouse_event(event, 0, 0, 0, 0);
        PumpMessages();
    }

    static void Click(const CWindow& window)
    {
        MoveMouse(window, window.GetClientRect().Center());
        Mouse(MOUSEEVENTF_LEFTDOWN);
        Mouse(MOUSEEVENTF_LEFTUP);
    }

    // What is on the screen once the pending repaints are done; none is forced.
    static COLORREF Pixel(const CWindow& window, CPoint point)
    {
        PumpMessages();
        return CClientDC(window).GetPixel(point);
    }

    static bool Shows(const CWindow& window, CPoint point, COLORREF color)
    {
        return WaitUntil([&] { return Pixel(window, point) == color; });
    }

    static int CountPixels(const CWindow& window, const CRect& area, COLORREF color)
    {
        PumpMessages();
        CMemoryDC copy(nullptr, area.Size());
        copy.BitBlt({{}, area.Size()}, CClientDC(window), area.TopLeft());
        int count = 0;
        for (int i = 0; i < area.Width() * area.Height(); ++i)
            count += copy.GetPixel({i % area.Width(), i / area.Width()}) == color;
        return count;
    }

    bool OnCmdMsg(Command& command) override
    {
        clicks += command.code == BN_CLICKED;
        return false;
    }

    int clicks = 0;

protected:
    bool OnEraseBkgnd(CDC& dc) override
    {
        dc.FillSolidRect(GetClientRect(), kLeft);
        return true;
    }

    void OnPaint() override { CPaintDC(*this).FillSolidRect({kSplit, 0, 760, 560}, kRight); }

private:
    CFont m_font{L"MS Shell Dlg", -14};
    INT_PTR m_lastId = 100;
};
