// How a control of a resizing dialog follows the dialog's size.
#pragma once

#include "platform/Geometry.h"

enum AnchorFlags : unsigned
{
    ANCHOR_LEFT = 0x01,
    ANCHOR_TOP = 0x02,
    ANCHOR_RIGHT = 0x04,
    ANCHOR_BOTTOM = 0x08,
    ANCHOR_PROPORTIONAL = 0x10, // by the control's share of the change, not by all of it
    ANCHOR_GROW_WIDTH = 0x20,
    ANCHOR_GROW_HEIGHT = 0x40,
};

// Where a control goes when the client area changes from one size to another.
CRect FollowAnchors(CRect rect, unsigned flags, CSize from, CSize to);
