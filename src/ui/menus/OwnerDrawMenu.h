// A menu that measures and draws its own items. The window that shows it passes its messages on.
#pragma once

#include "platform/DeviceContext.h"

using CMenu = Owned<HMENU, DestroyMenu>;

class COwnerDrawMenu : public CMenu
{
public:
    using CMenu::CMenu;
    virtual ~COwnerDrawMenu() = default;

    // True when the message was a menu's WM_MEASUREITEM or WM_DRAWITEM, and is dealt with.
    bool OnOwnerMessage(UINT message, LPARAM lParam);

protected:
    // "data" is what the item was made owner-drawn with, and never null.
    virtual CSize MeasureItem(const void* data) const = 0;
    virtual void DrawItem(CDC& dc, const CRect& rect, UINT state, const void* data) const = 0;

    static void MakeOwnerDrawn(HMENU menu, int position, const void* data);
};
