// Turns an existing menu into one whose items show the images of the tool bar's buttons, with an optional
// picture along its side.
#pragma once

#include "platform/ListControls.h"
#include "ui/menus/OwnerDrawMenu.h"

#include <list>

struct CBitmapMenuItem
{
    std::wstring text;
    bool isSeparator = false;
    int image = -1;
    int sideOffset = -1; // the height of the items below it; -1 shows no side picture
};

class CBitmapMenu : public COwnerDrawMenu
{
public:
    using COwnerDrawMenu::COwnerDrawMenu;

    void LoadSideBitmap(int id) { m_bmpSide = CBitmap::FromResource(id); }
    void SetMenuTextColor(COLORREF color) { m_crMenuText = color; }
    void SetMenuBackColor(COLORREF color) { m_crMenuBack = color; }
    void SetHighlightTextColor(COLORREF color) { m_crHighlightText = color; }

    // The bitmap holds an image for each of the tool bar's buttons; the result is their number.
    int LoadToolBarImages(int bitmapId, const CWindow& toolBar, COLORREF mask);
    void ConvertMenu(HMENU menu, const CWindow& toolBar, bool withSide);
    // Only the first call of these two converts. The bar's pop-ups get the side picture; the result is their number.
    void ConvertMenuTree(HMENU menu, int bitmapId, const CWindow& toolBar);
    int ConvertMenuBar(HMENU bar, int bitmapId, const CWindow& toolBar);

protected:
    CSize MeasureItem(const void* data) const override;
    void DrawItem(CDC& dc, const CRect& rect, UINT state, const void* data) const override;

private:
    CSize BoxSize() const { return {m_sizeImage.cx + 4, m_sizeImage.cy + 4}; }
    int SideWidth(const CBitmapMenuItem& item) const;
    bool DrawBox(CDC& dc, const CRect& box, UINT state, const CBitmapMenuItem& item) const;

    std::list<CBitmapMenuItem> m_items;
    bool m_bConverted = false;
    CBitmap m_bmpSide;
    CImageList m_imgButtons;
    CSize m_sizeImage{16, 15};
    COLORREF m_crMenuBack = GetSysColor(COLOR_MENU);
    COLORREF m_crMenuText = GetSysColor(COLOR_MENUTEXT);
    COLORREF m_crHighlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
};
