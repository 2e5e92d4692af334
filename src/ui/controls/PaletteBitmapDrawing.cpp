/*
 * Copies a bitmap, with its palette where that matters, to a device context in its own size,
 * stretched, fitted or tiled, or with one colour left out, and also draws on the bitmap itself.
 * DrawFit asks FitPicture for a place and hands over to DrawAt or DrawStretched, while DrawTiled
 * repeats DrawAt. The bitmap sits in a memory DC just for the length of a call, as the source or
 * as the surface drawn on. Drawing without a bitmap gives false.
 */
#include "ui/controls/PaletteBitmap.h"

#include "platform/Window.h"
#include "ui/controls/PaletteSelection.h"

#include <algorithm>

// A picture that fits keeps its size; a larger one shrinks in proportion, with 4 pixels spared on
// the limiting side, and both are centred. A 200 by 100 picture in a 104 by 104 target is limited
// by the width: it becomes 100 by 50, 2 from the left and 27 from the top. The sides are 64-bit so
// that the products cannot overflow.
CRect FitPicture(CSize picture, const CRect& target)
{
    constexpr int kMargins = 4;
    const std::int64_t width = target.Width();
    const std::int64_t height = target.Height();

    CSize size = picture;
    if (width < picture.cx || height < picture.cy) {
        if (width * picture.cy > height * picture.cx)
            size = CSize(picture.cx * (height - kMargins) / picture.cy, height - kMargins);
        else
            size = CSize(width - kMargins, picture.cy * (width - kMargins) / picture.cx);
    }
    return {CPoint(target.left + (width - size.cx) / 2, target.top + (height - size.cy) / 2), size};
}

bool CPaletteBitmap::DrawAt(int x, int y, CDC& dc, Part from, DWORD operation) const
{
    const CRect part = from.value_or(Whole());
    if (!*this || part.IsEmpty())
        return false;
    const PaletteSelection palette(dc, GetPalette());
    return dc.BitBlt({{x, y}, part.Size()}, CMemoryDC(nullptr, Get()), {}, operation);
}

bool CPaletteBitmap::DrawStretched(CDC& dc, Part to, Part from, DWORD operation) const
{
    const CRect target = to.value_or(Whole());
    const CRect part = from.value_or(Whole());
    if (!*this || part.IsEmpty())
        return false;
    // A target that is wholly clipped away counts as drawn, which spares the palette change and
    // the stretch.
    if (!RectVisible(dc.Handle(), &target))
        return true;

    const PaletteSelection palette(dc, GetPalette());
    // COLORONCOLOR drops surplus lines instead of merging their bits, which would spoil colours.
    // The caller's mode is put back before the result is returned.
    const int mode = dc.SetStretchBltMode(COLORONCOLOR);
    const bool drawn = dc.StretchBlt(target, CMemoryDC(nullptr, Get()), part, operation);
    dc.SetStretchBltMode(mode);
    return drawn;
}

bool CPaletteBitmap::DrawFit(CDC& dc, const CRect& to, COLORREF background, Part from, DWORD operation) const
{
    // The fill comes before the checks, so the area gets its background even when false is
    // returned.
    dc.FillSolidRect(to, background);
    if (to.IsEmpty() || Whole().IsEmpty())
        return false;
    const CRect place = FitPicture(GetSize(), to);
    if (place.Size() == GetSize())
        return DrawAt(place.left, place.top, dc, from, operation);
    return place.IsEmpty() || DrawStretched(dc, place, from, operation);
}

bool CPaletteBitmap::DrawTiled(CDC& dc, const CRect& to, COLORREF background, Part tile, DWORD operation) const
{
    const CRect part = tile.value_or(Whole());
    // An empty tile must stop here: its width or height is the step of the loops below, and a step
    // of 0 would never end.
    if (!*this || part.IsEmpty())
        return false;
    const CWindow window(WindowFromDC(dc.Handle()));
    dc.FillSolidRect(window.HasWindow() ? window.GetClientRect() : to, background);

    for (int y = 0; y < to.bottom; y += part.Height()) {
        for (int x = 0; x < to.right; x += part.Width()) {
            // The last column and row are cut to the edge: tiles 32 wide with a right edge of 80
            // start at 0, 32 and 64, and the last shows 16.
            const CSize cut(std::min<int>(part.Width(), to.right - x), std::min<int>(part.Height(), to.bottom - y));
            if (!DrawAt(x, y, dc, CRect({}, cut), operation))
                return false;
        }
    }
    return true;
}

bool CPaletteBitmap::DrawTransparent(CDC& dc, int x, int y, COLORREF key) const
{
    const CSize size = GetSize();
    const CMemoryDC picture(dc.Handle(), Get());
    return *this && TransparentBlt(dc.Handle(), x, y, size.cx, size.cy, picture.Handle(), 0, 0, size.cx, size.cy, key);
}

bool CPaletteBitmap::FillColor(COLORREF color)
{
    CMemoryDC dc(nullptr, Get());
    dc.FillSolidRect(Whole(), color);
    return *this && dc;
}

bool CPaletteBitmap::DrawTextOn(std::string_view text, const CRect& rect, int height, int width, COLORREF color,
                                UINT format)
{
    const CFont font(LOGFONTW{.lfHeight = height,
                              .lfWidth = width,
                              .lfWeight = FW_BOLD,
                              .lfCharSet = DEFAULT_CHARSET,
                              .lfOutPrecision = OUT_DEVICE_PRECIS,
                              .lfQuality = ANTIALIASED_QUALITY,
                              .lfFaceName = L"Arial"});
    CMemoryDC dc(nullptr, Get());
    // Declared after the font and the DC, so it is destroyed first and the font is no longer
    // selected when it is deleted.
    const auto selected = dc.Select(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(color);
    return *this && dc.DrawText(text, rect, format) != 0;
}

bool CPaletteBitmap::DrawIconOn(int x, int y, HICON icon)
{
    return *this && DrawIcon(CMemoryDC(nullptr, Get()).Handle(), x, y, icon);
}

// GDI allows a bitmap in one memory DC at a time, so the other picture must not be this one.
bool CPaletteBitmap::DrawBitmapOn(int x, int y, const CPaletteBitmap& other, std::optional<COLORREF> key)
{
    CMemoryDC dc(nullptr, Get());
    return *this && (key ? other.DrawTransparent(dc, x, y, *key) : other.DrawAt(x, y, dc));
}

COLORREF CPaletteBitmap::GetPixelColor(int x, int y) const
{
    return *this ? CMemoryDC(nullptr, Get()).GetPixel({x, y}) : CLR_INVALID;
}
