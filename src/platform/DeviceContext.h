// Drawing. CDC borrows a device context; the classes derived from it own theirs.
#pragma once

#include "platform/Gdi.h"

#include <span>
#include <string_view>

class CWindow;

// Keeps an object selected until the end of the scope.
class [[nodiscard]] GdiSelection
{
public:
    GdiSelection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(object ? SelectObject(dc, object) : nullptr) {}
    GdiSelection(const GdiSelection&) = delete;
    GdiSelection& operator=(const GdiSelection&) = delete;
    ~GdiSelection();

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

class CDC
{
public:
    explicit CDC(HDC dc) : m_hDC(dc) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC Handle() const { return m_hDC; }
    explicit operator bool() const { return m_hDC != nullptr; }

    GdiSelection Select(HGDIOBJ object) { return {m_hDC, object}; }
    template <class H>
    GdiSelection Select(const Owned<H, DeleteObject>& object)
    {
        return {m_hDC, object.Get()};
    }

    // Each returns the previous setting.
    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
    COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    int SetStretchBltMode(int mode) { return ::SetStretchBltMode(m_hDC, mode); }

    // Texts are drawn in the reading order of the language (platform/ReadingOrder.h).
    int DrawText(std::string_view text, CRect rect, UINT format); // the height that was drawn
    int DrawText(std::wstring_view text, CRect rect, UINT format);
    CRect MeasureText(std::string_view text, CRect rect, UINT format); // what DrawText would cover
    CRect MeasureText(std::wstring_view text, CRect rect, UINT format);
    void TextOut(CPoint at, std::string_view text);
    CSize GetTextExtent(std::string_view text) const;
    CSize GetTextExtent(std::wstring_view text) const;
    TEXTMETRICW GetTextMetrics() const;

    void FillSolidRect(const CRect& rect, COLORREF color);
    void FillRect(const CRect& rect, HBRUSH brush) { ::FillRect(m_hDC, &rect, brush); }
    void Rectangle(const CRect& rect) { ::Rectangle(m_hDC, rect.left, rect.top, rect.right, rect.bottom); }
    void Line(CPoint from, CPoint to);
    void Polyline(std::span<const CPoint> points) { ::Polyline(m_hDC, points.data(), static_cast<int>(points.size())); }
    void DrawEdge(CRect rect, UINT edge, UINT sides = BF_RECT) { ::DrawEdge(m_hDC, &rect, edge, sides); }

    bool BitBlt(const CRect& target, const CDC& source, CPoint from = {}, DWORD operation = SRCCOPY);
    bool StretchBlt(const CRect& target, const CDC& source, const CRect& from, DWORD operation = SRCCOPY);

    CRect GetClipBox() const;
    COLORREF GetPixel(CPoint at) const { return ::GetPixel(m_hDC, at.x, at.y); }

protected:
    HDC m_hDC;
};

// While it exists, a CPaintDC of the window draws on "dc" instead of the screen. So every OnPaint also
// answers WM_PRINTCLIENT.
class PaintRedirection
{
public:
    PaintRedirection(HWND window, HDC dc) : m_hWnd(window), m_hDC(dc), m_outer(std::exchange(t_innermost, this)) {}
    PaintRedirection(const PaintRedirection&) = delete;
    PaintRedirection& operator=(const PaintRedirection&) = delete;
    ~PaintRedirection() { t_innermost = m_outer; }

    static HDC TargetOf(HWND window);

private:
    static thread_local const PaintRedirection* t_innermost;

    HWND m_hWnd;
    HDC m_hDC;
    const PaintRedirection* m_outer;
};

class CPaintDC : public CDC
{
public:
    explicit CPaintDC(const CWindow& window);
    ~CPaintDC();

private:
    HWND m_hWnd;
    PAINTSTRUCT m_paint{};
};

// The client area of a window, or the screen for a window without a handle.
class CClientDC : public CDC
{
public:
    explicit CClientDC(const CWindow& window);
    ~CClientDC() { ReleaseDC(m_hWnd, m_hDC); }

private:
    HWND m_hWnd;
};

// Draws on, or from, a bitmap. A null "like" stands for the screen.
class CMemoryDC : public CDC
{
public:
    CMemoryDC(HDC like, HBITMAP bitmap);
    CMemoryDC(HDC like, CSize size); // on a bitmap of its own
    ~CMemoryDC() { DeleteDC(m_hDC); }

private:
    CBitmap m_ownBitmap;
};

// Draws off screen, in the target's coordinates, and shows the result in one step when it goes out of scope.
class CBufferedDC : public CMemoryDC
{
public:
    CBufferedDC(CDC& target, const CRect& area);
    ~CBufferedDC() { m_target.BitBlt(m_area, *this, m_area.TopLeft()); }

private:
    CDC& m_target;
    CRect m_area;
};

// Has the parent paint what lies behind a see-through control, on a "dc" in the control's client coordinates.
void DrawParentBackground(const CWindow& control, CDC& dc);
