/*
 * Loads a button's pictures, cuts the window to the mask and paints each state. SetBitmaps and
 * SetBitmapFiles differ only in how they load; both end in ApplyPictures, which stores the mode
 * and shapes the window. DrawItem later picks a picture through PictureFor, paints it with
 * DrawBitmap and puts the caption on top. The hover, check and tracking flags it reads are kept by
 * the mouse and keyboard handlers of the same class.
 */
#include "ui/controls/ButtonEx.h"

#include "ui/controls/FittingFont.h"

#include <algorithm>

namespace {

constexpr COLORREF kTransparent = RGB(255, 255, 255);
constexpr UINT kWrapped = DT_CENTER | DT_WORDBREAK;

} // namespace

template <class Sources, class Load>
void CButtonEx::LoadPictures(const Sources& sources, Load load)
{
    m_bmpNormal = load(sources.normal);
    m_bmpPressed = load(sources.pressed);
    m_bmpHover = load(sources.hover);
    // The empty value is 0 for an id and an empty path for a file, so one test serves both. Only
    // the disabled picture is replaced while loading; PictureFor deals with missing hover and
    // focus pictures.
    m_bmpDisabled = load(sources.disabled == decltype(sources.disabled){} ? sources.normal : sources.disabled);
    m_bmpFocus = load(sources.focus);
    m_bmpMask = load(sources.mask);
}

void CButtonEx::SetBitmaps(const ButtonPictures& pictures, DrawMode mode, bool edge, int inset)
{
    LoadPictures(pictures, [](int id) { return CPaletteBitmap(id ? CBitmap::FromResource(id) : CBitmap()); });
    ApplyPictures(mode, edge, inset);
}

void CButtonEx::SetBitmapFiles(const PictureFiles& files, DrawMode mode, bool edge, int inset)
{
    LoadPictures(files, [](const Path& path) {
        CPaletteBitmap picture;
        picture.LoadBmpFile(path);
        return picture;
    });
    ApplyPictures(mode, edge, inset);
}

void CButtonEx::ApplyPictures(DrawMode mode, bool edge, int inset)
{
    m_nDrawMode = mode;
    m_bEdge = edge;
    m_nInset = std::max(inset, 0);
    Invalidate(false);
    // Shape and size need an existing window: pictures set earlier are stored, but leave the
    // window's outline as it is. In Stretch mode the mask acts only while painting.
    if (!m_bmpMask || mode == DrawMode::Stretch || !HasWindow())
        return;

    if (CRgn shape = RegionFromMask(); shape && SetWindowRgn(m_hWnd, shape.Get(), TRUE))
        shape.Detach(); // the window owns it now
    if (mode == DrawMode::OwnSize)
        Resize(m_bmpMask.GetSize());
}

// Each run of non-white pixels in a row becomes a rectangle one pixel high. For white, black,
// black, white the run starts at 1 and stops at 3, giving the columns 1 and 2; the outer loop then
// steps over the white pixel already tested.
CRgn CButtonEx::RegionFromMask() const
{
    const CSize size = m_bmpMask.GetSize();
    const CMemoryDC mask(nullptr, m_bmpMask.Get());
    CRgn shape(CreateRectRgn(0, 0, 0, 0));
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const int start = x;
            while (x < size.cx && mask.GetPixel({x, y}) != kTransparent)
                ++x;
            if (x > start)
                CombineRgn(shape.Get(), shape.Get(), CRgn(CreateRectRgn(start, y, x, y + 1)).Get(), RGN_OR);
        }
    }
    return shape;
}

bool CButtonEx::DrawItem(const DRAWITEMSTRUCT& item)
{
    const CRect rect = item.rcItem;
    // If following the cursor changed the pushed state, the button has been drawn anew and the
    // state in this request is out of date.
    if (FollowCursor() || rect.IsEmpty())
        return true;

    CDC target(item.hDC);
    CBufferedDC dc(target, rect);
    const auto font = dc.Select(GetFont());
    const bool disabled = item.itemState & ODS_DISABLED;
    const bool pressed = !disabled && ((item.itemState & ODS_SELECTED) || m_bChecked);

    DrawBitmap(dc, rect, PictureFor(item.itemState));
    if (m_bEdge)
        dc.DrawEdge(rect, pressed ? EDGE_SUNKEN : EDGE_RAISED);

    const CRect caption = CaptionRect(rect);
    // The light copy goes first and the grey one over it, one pixel up and left, which makes the
    // caption look engraved.
    if (disabled) {
        DrawCaption(dc, caption, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawCaption(dc, caption.Moved(-1, -1), GetSysColor(COLOR_GRAYTEXT));
        return true;
    }
    if ((item.itemState & ODS_FOCUS) && m_nInset > 0) {
        const CRect focus = rect.Inflated(-m_nInset, -m_nInset);
        DrawFocusRect(dc.Handle(), &focus);
    }
    DrawCaption(dc, pressed ? caption.Moved(1, 1) : caption, m_crText);
    return true;
}

// The order sets the priority: a checked button keeps its pressed picture under the cursor, and
// hover wins over focus.
const CPaletteBitmap& CButtonEx::PictureFor(UINT itemState) const
{
    if (itemState & ODS_DISABLED)
        return m_bmpDisabled;
    if ((itemState & ODS_SELECTED) || m_bChecked)
        return m_bmpPressed;
    if (m_bmpNormal && m_bHover && m_bmpHover)
        return m_bmpHover;
    if (m_bmpNormal && (itemState & ODS_FOCUS) && m_bmpFocus)
        return m_bmpFocus;
    return m_bmpNormal;
}

void CButtonEx::DrawBitmap(CDC& dc, const CRect& rect, const CPaletteBitmap& picture) const
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    if (!picture) {
        dc.FillSolidRect(rect, face);
        return;
    }
    if (m_nDrawMode == DrawMode::Tile) {
        picture.DrawTiled(dc, rect, face);
        return;
    }

    const auto draw = [&](const CPaletteBitmap& bitmap, DWORD operation) {
        if (m_nDrawMode == DrawMode::Stretch)
            bitmap.DrawStretched(dc, rect, {}, operation);
        else
            bitmap.DrawAt(rect.left, rect.top, dc, {}, operation);
    };
    // The parent's background must be there first, because the mask lets it through and a picture
    // in its own size may not fill the button.
    if (m_bmpMask || m_nDrawMode == DrawMode::OwnSize)
        DrawParentBackground(*this, dc);
    // Where the mask is white the two inversions cancel and the background stays; where it is
    // black the AND clears the pixel and the picture remains. With picture 0x30 on background 0xF0
    // the first step gives 0xC0; white leads back to 0xF0, black to 0x30.
    if (m_bmpMask) {
        draw(picture, SRCINVERT);
        draw(m_bmpMask, SRCAND);
        draw(picture, SRCINVERT);
    } else {
        draw(picture, SRCCOPY);
    }
}

CRect CButtonEx::CaptionRect(const CRect& button) const
{
    CRect caption = button.Inflated(-m_nInset - 2, 0);
    // With a ratio of 1 : 3, a width of 100 and no inset, the caption starts at 2 + 25 = 27.
    // Testing for a positive left part also avoids dividing by zero when the ratio is 0.
    if (const double left = HIWORD(m_dwTextRatio); left > 0)
        caption.left += static_cast<int>(button.Width() * left / (left + LOWORD(m_dwTextRatio)));
    return caption;
}

void CButtonEx::DrawCaption(CDC& dc, const CRect& rect, COLORREF color) const
{
    const std::wstring text = GetWideText();
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(color);
    if (text.find(L'\n') == std::wstring::npos && dc.GetTextExtent(text).cx <= rect.Width()) {
        dc.DrawText(text, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }

    // The font is declared before its selection, so it outlives it.
    const CFont smaller = ShrinkToFit(dc, text, rect, kWrapped);
    const auto font = dc.Select(smaller);
    // The system centres only a single line vertically.
    CRect lines = rect;
    // Text 26 high in a space of 40 moves down by 7; text that is too high stays at the top.
    lines.top += std::max(0, (rect.Height() - dc.MeasureText(text, rect, kWrapped).Height()) / 2);
    dc.DrawText(text, lines, kWrapped);
}
