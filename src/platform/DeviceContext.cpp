/*
 * Wraps GDI drawing and the ways to get and give back a device context. Narrow text is converted
 * and handed to the wide versions or drawn as wide text, with the reading order worked out from
 * the text itself. A paint context normally comes from BeginPaint, but a PaintRedirection in force
 * for the same window supplies its own. Memory contexts carry a bitmap to draw on, and
 * DrawParentBackground lends a control's context to its parent.
 */
#include "platform/DeviceContext.h"

#include "platform/ReadingOrder.h"
#include "platform/Unicode.h"
#include "platform/Window.h"

GdiSelection::~GdiSelection()
{
    // GDI does not delete an object properly while it is selected, so the earlier one goes back in
    // first.
    if (m_previous)
        SelectObject(m_dc, m_previous);
}

int CDC::DrawText(std::string_view text, CRect rect, UINT format)
{
    return DrawText(ToWide(text), rect, format);
}

int CDC::DrawText(std::wstring_view text, CRect rect, UINT format)
{
    // The length is passed along because a view need not end in a zero.
    return ::DrawTextW(m_hDC, text.data(), static_cast<int>(text.size()), &rect, format | ReadingOrderFormat(text));
}

CRect CDC::MeasureText(std::string_view text, CRect rect, UINT format)
{
    return MeasureText(ToWide(text), rect, format);
}

// Draws nothing: DT_CALCRECT makes DrawTextW fit the local copy of the rectangle to the text. The
// length of -1 needs a terminating zero, hence the copy of the text.
CRect CDC::MeasureText(std::wstring_view text, CRect rect, UINT format)
{
    ::DrawTextW(m_hDC, std::wstring(text).c_str(), -1, &rect, format | DT_CALCRECT | ReadingOrderFormat(text));
    return rect;
}

void CDC::TextOut(CPoint at, std::string_view text)
{
    const std::wstring wide = ToWide(text);
    ExtTextOutW(m_hDC, at.x, at.y, ReadingOrderOptions(wide), nullptr, wide.c_str(), static_cast<UINT>(wide.size()),
                nullptr);
}

CSize CDC::GetTextExtent(std::string_view text) const
{
    return GetTextExtent(ToWide(text));
}

CSize CDC::GetTextExtent(std::wstring_view text) const
{
    CSize size;
    GetTextExtentPoint32W(m_hDC, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

TEXTMETRICW CDC::GetTextMetrics() const
{
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(m_hDC, &metrics);
    return metrics;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    const COLORREF previous = SetBkColor(color);
    // With ETO_OPAQUE and no text this fills the rectangle with the background color and needs no
    // brush. The color belongs to the context's state, so the earlier one is put back.
    ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    SetBkColor(previous);
}

void CDC::Line(CPoint from, CPoint to)
{
    MoveToEx(m_hDC, from.x, from.y, nullptr);
    // LineTo leaves out its end point: with a pen one pixel wide, a line from (0,0) to (10,0)
    // colors x = 0 to 9.
    LineTo(m_hDC, to.x, to.y);
}

bool CDC::BitBlt(const CRect& target, const CDC& source, CPoint from, DWORD operation)
{
    return ::BitBlt(m_hDC, target.left, target.top, target.Width(), target.Height(), source.m_hDC, from.x, from.y,
                    operation);
}

bool CDC::StretchBlt(const CRect& target, const CDC& source, const CRect& from, DWORD operation)
{
    return ::StretchBlt(m_hDC, target.left, target.top, target.Width(), target.Height(), source.m_hDC, from.left,
                        from.top, from.Width(), from.Height(), operation);
}

CRect CDC::GetClipBox() const
{
    CRect box;
    ::GetClipBox(m_hDC, &box);
    return box;
}

// One per thread, so a redirection does not affect windows that another thread paints.
thread_local const PaintRedirection* PaintRedirection::t_innermost = nullptr;

HDC PaintRedirection::TargetOf(HWND window)
{
    // Null for a window other than the innermost redirection's, which sends CPaintDC to
    // BeginPaint.
    return t_innermost && t_innermost->m_hWnd == window ? t_innermost->m_hDC : nullptr;
}

CPaintDC::CPaintDC(const CWindow& window) : CDC(PaintRedirection::TargetOf(window.Handle())), m_hWnd(window.Handle())
{
    if (!m_hDC)
        m_hDC = BeginPaint(m_hWnd, &m_paint);
}

CPaintDC::~CPaintDC()
{
    // Set by BeginPaint alone, so a redirected context, which belongs to somebody else, is not
    // ended here.
    if (m_paint.hdc)
        EndPaint(m_hWnd, &m_paint);
}

CClientDC::CClientDC(const CWindow& window) : CDC(GetDC(window.Handle())), m_hWnd(window.Handle()) {}

CMemoryDC::CMemoryDC(HDC like, HBITMAP bitmap) : CDC(CreateCompatibleDC(like))
{
    // A new memory context holds a monochrome bitmap of one pixel, so drawing needs a real one
    // selected.
    SelectObject(m_hDC, bitmap);
}

// The bitmap is modelled on the given context and not on the new memory context, whose one-pixel
// monochrome bitmap would make it monochrome too. Without a given context the screen's is used;
// that temporary lives until the bitmap has been made.
CMemoryDC::CMemoryDC(HDC like, CSize size)
    : CDC(CreateCompatibleDC(like)), m_ownBitmap(CBitmap::Compatible(like ? like : CClientDC(CWindow()).Handle(), size))
{
    SelectObject(m_hDC, m_ownBitmap.Get());
}

CBufferedDC::CBufferedDC(CDC& target, const CRect& area)
    : CMemoryDC(target.Handle(), area.Size()), m_target(target), m_area(area)
{
    // Lets callers draw in the target's coordinates: for an area that starts at (30,20), that
    // point falls on the bitmap's first pixel.
    SetWindowOrgEx(m_hDC, area.left, area.top, nullptr);
}

void DrawParentBackground(const CWindow& control, CDC& dc)
{
    const CWindow parent = control.GetParent();
    // The control's client corner in the parent's coordinates, for instance (40,60).
    const CPoint origin = parent.ScreenToClient(control.ClientToScreen({}));
    const auto target = reinterpret_cast<WPARAM>(dc.Handle());

    // The parent may change fonts, colors or the origin while it paints, and the control's context
    // must come back as it was.
    const int saved = SaveDC(dc.Handle());
    // Added to the present origin, not put in its place, so a buffer with a shifted origin works
    // too. What the parent draws at (40,60) now lands on the control's (0,0).
    OffsetWindowOrgEx(dc.Handle(), origin.x, origin.y, nullptr);
    dc.FillRect(dc.GetClipBox(), GetSysColorBrush(COLOR_BTNFACE)); // for a parent that paints nothing
    // The background comes first, as the parent's client drawing lies on top of it.
    parent.SendMessage(WM_ERASEBKGND, target);
    parent.SendMessage(WM_PRINTCLIENT, target, PRF_CLIENT);
    RestoreDC(dc.Handle(), saved);
}
