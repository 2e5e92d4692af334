#include "ui/menus/BitmapMenu.h"

#include <algorithm>

namespace {

constexpr int kSeparatorHeight = 10;
constexpr COLORREF kToolBarMask = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(127, 127, 127);
constexpr UINT kLine = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS;

// Without its separators.
std::vector<TBBUTTON> ButtonsOf(const CWindow& toolBar)
{
    std::vector<TBBUTTON> buttons(toolBar.SendMessage(TB_BUTTONCOUNT));
    for (std::size_t i = 0; i < buttons.size(); ++i)
        toolBar.SendMessage(TB_GETBUTTON, i, &buttons[i]);
    std::erase_if(buttons, [](const TBBUTTON& button) { return button.idCommand == 0; });
    return buttons;
}

void Draw3dRect(CDC& dc, const CRect& r, COLORREF topLeft, COLORREF bottomRight)
{
    dc.FillSolidRect({r.left, r.top, r.right, r.top + 1}, topLeft);
    dc.FillSolidRect({r.left, r.top, r.left + 1, r.bottom}, topLeft);
    dc.FillSolidRect({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    dc.FillSolidRect({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

void DrawMenuText(CDC& dc, std::wstring_view text, const CRect& rect, COLORREF color, bool embossed)
{
    if (embossed) {
        dc.SetTextColor(kWhite);
        dc.DrawText(text, rect.Moved(1, 1), kLine);
    }
    dc.SetTextColor(embossed ? kGrey : color);
    dc.DrawText(text, rect, kLine);
}

} // namespace

int CBitmapMenu::LoadToolBarImages(int bitmapId, const CWindow& toolBar, COLORREF mask)
{
    const int count = static_cast<int>(ButtonsOf(toolBar).size());
    if (count == 0)
        return 0;
    const CBitmap strip = CBitmap::FromResource(bitmapId);
    m_sizeImage = {strip.GetSize().cx / count, strip.GetSize().cy};
    m_imgButtons = CImageList(m_sizeImage, ILC_COLOR24 | ILC_MASK);
    m_imgButtons.Add(strip.Get(), mask);
    return count;
}

void CBitmapMenu::ConvertMenu(HMENU menu, const CWindow& toolBar, bool withSide)
{
    const std::vector<TBBUTTON> buttons = ButtonsOf(toolBar);
    int below = 0;
    for (int position = GetMenuItemCount(menu) - 1; position >= 0; --position) {
        const int command = static_cast<int>(GetMenuItemID(menu, position));
        const auto button = std::ranges::find(buttons, command, &TBBUTTON::idCommand);
        wchar_t text[257] = {};
        GetMenuStringW(menu, position, text, std::size(text), MF_BYPOSITION);

        m_items.push_back({.text = text,
                           .isSeparator = command == 0,
                           .image = button == buttons.end() ? -1 : button->iBitmap,
                           .sideOffset = withSide ? below : -1});
        MakeOwnerDrawn(menu, position, &m_items.back());
        below += command == 0 ? kSeparatorHeight : BoxSize().cy;
        if (const HMENU subMenu = GetSubMenu(menu, position))
            ConvertMenu(subMenu, toolBar, false);
    }
}

void CBitmapMenu::ConvertMenuTree(HMENU menu, int bitmapId, const CWindow& toolBar)
{
    if (std::exchange(m_bConverted, true))
        return;
    LoadToolBarImages(bitmapId, toolBar, kToolBarMask);
    ConvertMenu(menu, toolBar, false);
}

int CBitmapMenu::ConvertMenuBar(HMENU bar, int bitmapId, const CWindow& toolBar)
{
    const int count = GetMenuItemCount(bar);
    if (!toolBar.HasWindow() || std::exchange(m_bConverted, true))
        return count;
    LoadToolBarImages(bitmapId, toolBar, kToolBarMask);
    for (int position = 0; position < count; ++position)
        ConvertMenu(GetSubMenu(bar, position), toolBar, true);
    return count;
}

int CBitmapMenu::SideWidth(const CBitmapMenuItem& item) const
{
    return m_bmpSide && item.sideOffset >= 0 ? m_bmpSide.GetSize().cx + 1 : 0;
}

CSize CBitmapMenu::MeasureItem(const void* data) const
{
    const auto& item = *static_cast<const CBitmapMenuItem*>(data);
    if (item.isSeparator)
        return {0, kSeparatorHeight};
    return {SideWidth(item) + BoxSize().cx + CClientDC(CWindow()).GetTextExtent(item.text).cx, BoxSize().cy};
}

void CBitmapMenu::DrawItem(CDC& dc, const CRect& rect, UINT state, const void* data) const
{
    const auto& item = *static_cast<const CBitmapMenuItem*>(data);
    dc.FillSolidRect(rect, m_crMenuBack);

    CRect rest = rect;
    if (SideWidth(item) > 0) {
        const CSize side = m_bmpSide.GetSize();
        dc.BitBlt({rect.TopLeft(), CSize(side.cx, rect.Height())}, CMemoryDC(dc.Handle(), m_bmpSide.Get()),
                  {0, std::max<int>(0, side.cy - item.sideOffset - rect.Height())});
        rest.left += SideWidth(item);
    }
    if (item.isSeparator) {
        const int middle = rest.Center().y;
        Draw3dRect(dc, {rest.left + 2, middle - 1, rest.right - 2, middle + 1}, RGB(64, 0, 128), kWhite);
        return;
    }

    const CRect box(rest.TopLeft(), BoxSize());
    const CRect text(box.right + 2, rest.top, rest.right, rest.bottom);
    const bool hasBox = DrawBox(dc, box, state, item);
    if (state & ODS_SELECTED)
        Draw3dRect(dc, hasBox ? text : rest, kGrey, kWhite);
    DrawMenuText(dc, item.text, text.Inflated(-2, -2), state & ODS_SELECTED ? m_crHighlightText : m_crMenuText,
                 state & ODS_GRAYED);
}

// The check mark or the image; false when the item has neither.
bool CBitmapMenu::DrawBox(CDC& dc, const CRect& box, UINT state, const CBitmapMenuItem& item) const
{
    const bool disabled = state & ODS_GRAYED;
    if (state & ODS_CHECKED)
        DrawMenuText(dc, L"√", box.Inflated(-2, -2), m_crMenuText, disabled);
    else if (item.image >= 0)
        ImageList_Draw(m_imgButtons.Get(), item.image, dc.Handle(), box.left + 2, box.top + 2,
                       ILD_TRANSPARENT | (disabled ? ILD_BLEND50 : 0));
    else
        return false;

    if ((state & ODS_SELECTED) && !disabled)
        Draw3dRect(dc, box, kWhite, kGrey);
    return true;
}
