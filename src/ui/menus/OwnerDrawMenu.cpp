#include "ui/menus/OwnerDrawMenu.h"

bool COwnerDrawMenu::OnOwnerMessage(UINT message, LPARAM lParam)
{
    if (message == WM_MEASUREITEM) {
        auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (item.CtlType != ODT_MENU || item.itemData == 0)
            return false;
        const CSize size = MeasureItem(reinterpret_cast<const void*>(item.itemData));
        item.itemWidth = size.cx;
        item.itemHeight = size.cy;
        return true;
    }
    if (message == WM_DRAWITEM) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlType != ODT_MENU || item.itemData == 0)
            return false;
        CDC dc(item.hDC);
        const int saved = SaveDC(item.hDC);
        dc.SetBkMode(TRANSPARENT);
        DrawItem(dc, item.rcItem, item.itemState, reinterpret_cast<const void*>(item.itemData));
        RestoreDC(item.hDC, saved);
        return true;
    }
    return false;
}

void COwnerDrawMenu::MakeOwnerDrawn(HMENU menu, int position, const void* data)
{
    MENUITEMINFOW item{.cbSize = sizeof item, .fMask = MIIM_FTYPE | MIIM_DATA};
    GetMenuItemInfoW(menu, position, TRUE, &item);
    item.fType |= MFT_OWNERDRAW;
    item.dwItemData = reinterpret_cast<ULONG_PTR>(data);
    SetMenuItemInfoW(menu, position, TRUE, &item);
}
