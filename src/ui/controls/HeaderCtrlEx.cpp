/*
 * Paints the header items that SetOwnerDraw has marked, with the colours of SetColors where their
 * flags are set.
 */
#include "ui/controls/HeaderCtrlEx.h"

void CHeaderCtrlEx::SetColors(COLORREF background, COLORREF text, unsigned flags)
{
    m_crBack = background;
    m_crHeaderText = text;
    m_nFlags |= flags;
}

void CHeaderCtrlEx::SetOwnerDraw()
{
    for (int column = 0; column < GetItemCount(); ++column)
        SetItemFormat(column, GetItemFormat(column) | HDF_OWNERDRAW);
}

bool CHeaderCtrlEx::DrawItem(const DRAWITEMSTRUCT& item)
{
    CDC dc(item.hDC);
    if (FillsBackground())
        dc.FillSolidRect(item.rcItem, m_crBack);

    const auto font = dc.Select(GetFont());
    const int mode = dc.SetBkMode(TRANSPARENT);
    // Without its flag the context's own colour is set again, which changes nothing.
    const COLORREF color = dc.SetTextColor(UsesTextColor() ? m_crHeaderText : GetTextColor(item.hDC));
    dc.DrawText(GetItemText(static_cast<int>(item.itemID)), item.rcItem, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    // The context belongs to the sender of the draw request, so its colour and mode are put back.
    dc.SetTextColor(color);
    dc.SetBkMode(mode);
    return true;
}
