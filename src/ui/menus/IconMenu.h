// A pop-up menu whose items have an icon in a strip at the left, and a text.
#pragma once

#include "ui/menus/OwnerDrawMenu.h"

#include <list>
#include <string>

struct CIconMenuItem
{
    int icon = 0; // resource ids
    int selectedIcon = 0;
    std::string text;
};

class CIconMenu : public COwnerDrawMenu
{
public:
    CIconMenu() : COwnerDrawMenu(CreatePopupMenu()) {}

    void AppendItem(UINT command, CIconMenuItem item);

protected:
    CSize MeasureItem(const void*) const override { return {130, 22}; }
    void DrawItem(CDC& dc, const CRect& rect, UINT state, const void* data) const override;

private:
    std::list<CIconMenuItem> m_items;
};
