/*
 * Draws a tab from back to front in an off-screen buffer: the parent's background, the built-in
 * picture, the tab's picture for its state and the turned caption. The setters only store what
 * DrawItem will need and, where the look changes, ask for a repaint.
 */
#include "ui/controls/VerticalButton.h"

#include "res/Pictures.h"

namespace {

// The turned text starts where an upright line would, and runs up from there.
constexpr int kCaptionLeft = 8;
// Lowers the middle of the text area by half of this: a tab 100 high centres the line at 75.
constexpr int kCaptionDrop = 50;

CFont TurnedFont(HFONT font)
{
    LOGFONTW description = DescribeFont(font);
    // Angles are in tenths of a degree, so 900 is a quarter turn anticlockwise.
    description.lfEscapement = description.lfOrientation = 900;
    description.lfWeight = FW_HEAVY;
    return CFont(description);
}

} // namespace

void CVerticalButton::SetBitmaps(int normal, int selected, int afterSelected)
{
    const auto load = [](int id) { return CPaletteBitmap(id ? CBitmap::FromResource(id) : CBitmap()); };
    m_pictures = {load(normal), load(selected), load(afterSelected)};
    if (!m_pictures.back())
        m_pictures.back() = load(normal);
    Invalidate(false);
}

void CVerticalButton::SetState(State state)
{
    if (std::exchange(m_nState, state) != state)
        Invalidate(false);
}

void CVerticalButton::SetText(std::string_view text)
{
    SetWindowText(text);
    SetTooltipText(text);
}

void CVerticalButton::SetBackgroundBitmap()
{
    m_background = CBitmap::FromResource(IDB_TAB_BACKGROUND);
}

bool CVerticalButton::DrawItem(const DRAWITEMSTRUCT& item)
{
    const CRect rect = item.rcItem;
    CDC target(item.hDC);
    CBufferedDC dc(target, rect);

    DrawParentBackground(*this, dc);
    // The picture is read from the tab's own position in the parent, so that it runs on without a
    // seam.
    if (m_background)
        dc.BitBlt(rect, CMemoryDC(dc.Handle(), m_background.Get()), GetRectInParent().TopLeft());
    m_pictures[static_cast<std::size_t>(m_nState)].DrawAt(0, 0, dc);

    const CFont turned = TurnedFont(GetFont());
    const auto font = dc.Select(turned);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetTextColor(item.hDC));
    // DT_NOCLIP is needed because the turned text leaves the rectangle in which the line is
    // placed.
    dc.DrawText(GetWideText(), {kCaptionLeft, rect.top, rect.right, rect.bottom + kCaptionDrop},
                DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    return true;
}
