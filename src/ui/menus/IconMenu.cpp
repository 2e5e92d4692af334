#include "ui/menus/IconMenu.h"

void CIconMenu::AppendItem(UINT command, CIconMenuItem item)
{
    AppendMenuW(Get(), MF_STRING, command, L"");
    MakeOwnerDrawn(Get(), GetMenuItemCount(Get()) - 1, &m_items.emplace_back(std::move(item)));
}

void CIconMenu::DrawItem(CDC& dc, const CRect& rect, UINT state, const void* data) const
{
    const auto& item = *static_cast<const CIconMenuItem*>(data);
    const bool selected = state & ODS_SELECTED;
    const CRect strip(rect.TopLeft(), {25, rect.Height()});
    if (selected) {
        dc.FillSolidRect(rect, RGB(0, 0, 0));
        dc.FillSolidRect(rect.Inflated(-1, -1), RGB(177, 185, 207));
    } else {
        dc.FillSolidRect(rect, RGB(249, 248, 247));
        dc.FillSolidRect(strip, RGB(219, 216, 209));
    }

    const int inset = selected ? 2 : 3;
    DrawIconEx(dc.Handle(), strip.left + inset, strip.top + inset,
               LoadResourceIcon(selected ? item.selectedIcon : item.icon), 16, 16, 0, nullptr, DI_NORMAL);
    dc.SetTextColor(RGB(0, 0, 0)); // the fills are light whatever the system's menu colours are
    dc.DrawText(item.text, {strip.right + 8, rect.top, rect.right, rect.bottom}, DT_SINGLELINE | DT_VCENTER);
}
