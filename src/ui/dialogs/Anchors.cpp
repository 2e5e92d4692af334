/*
 * Works out a control's new rectangle from the old one, its anchor flags and the change in client
 * size. FollowAnchors picks the full change or the control's share of it.
 */
#include "ui/dialogs/Anchors.h"

namespace {

// With 30 more in width, a control from 10 to 50 goes to 40 to 80 if anchored right, but to 10 to
// 80 if it grows.
CRect FollowAbsolutely(CRect rect, unsigned flags, CSize change)
{
    if (flags & (ANCHOR_GROW_WIDTH | ANCHOR_RIGHT))
        rect.right += change.cx;
    if ((flags & ANCHOR_RIGHT) && !(flags & ANCHOR_GROW_WIDTH))
        rect.left += change.cx;
    if (flags & (ANCHOR_GROW_HEIGHT | ANCHOR_BOTTOM))
        rect.bottom += change.cy;
    if ((flags & ANCHOR_BOTTOM) && !(flags & ANCHOR_GROW_HEIGHT))
        rect.top += change.cy;
    return rect;
}

// Going from 200 to 300 wide, a control from 50 to 90 has an offset of 25 and a growth of 20.
// Growing puts it at 40 to 100, around the same middle; left and right together give 77 to 135.
CRect FollowInProportion(CRect rect, unsigned flags, CSize from, CSize change)
{
    const CSize offset(change.cx * rect.left / from.cx, change.cy * rect.top / from.cy);
    const CSize growth(change.cx * rect.Width() / from.cx, change.cy * rect.Height() / from.cy);

    if (flags & ANCHOR_GROW_WIDTH) {
        rect.right += growth.cx;
        rect = rect.Moved(-growth.cx / 2, 0);
    }
    if (flags & ANCHOR_GROW_HEIGHT)
        rect.bottom += growth.cy;

    if (flags & (ANCHOR_LEFT | ANCHOR_RIGHT))
        rect = rect.Moved(offset.cx + 1, 0);
    if ((flags & ANCHOR_LEFT) && (flags & ANCHOR_RIGHT))
        rect = rect.Inflated((growth.cx - 1) / 2, 0).Moved((growth.cx + 1) / 2, 0);

    if ((flags & ANCHOR_TOP) && (flags & ANCHOR_BOTTOM))
        rect = rect.Inflated(0, (growth.cy - 1) / 2).Moved(0, offset.cy + (growth.cy + 1) / 2);
    else if (flags & ANCHOR_BOTTOM)
        rect = rect.Moved(0, offset.cy + 1);
    return rect;
}

} // namespace

CRect FollowAnchors(CRect rect, unsigned flags, CSize from, CSize to)
{
    // The proportional way divides by the old size.
    if (from.cx <= 0 || from.cy <= 0)
        return rect;
    const CSize change(to.cx - from.cx, to.cy - from.cy);
    return flags & ANCHOR_PROPORTIONAL ? FollowInProportion(rect, flags, from, change)
                                       : FollowAbsolutely(rect, flags, change);
}
