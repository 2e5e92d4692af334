/*
 * Sets a column's width either from the space that the other columns leave or from its widest cell
 * text. FillListColumn is the first of these with a margin of -1.
 */
#include "ui/controls/ListColumns.h"

#include <algorithm>

namespace {

constexpr int kFillMargin = 3;
constexpr int kNoOverhang = -1; // 0 would ask for the default
constexpr int kTextMargin = 10;

bool HasColumn(const CListCtrl& list, int column)
{
    return column >= 0 && column < list.GetColumnCount();
}

} // namespace

bool SetListColumnWidth(CListCtrl& list, int column, bool fill, int margin)
{
    if (!HasColumn(list, column))
        return false;
    if (fill) {
        // In a client area 300 wide with other columns of 100 and 80, the default margin gives 300
        // + 3 - 180 = 123, and FillListColumn gives 119.
        int width = list.GetClientRect().Width() + (margin ? margin : kFillMargin);
        for (int other = 0; other < list.GetColumnCount(); ++other)
            width -= other == column ? 0 : list.GetColumnWidth(other);
        list.SetColumnWidth(column, std::max(width, 0)); // negative widths are commands to the list
    } else if (const int widest = GetListColumnTextWidth(list, column); widest > 0) {
        list.SetColumnWidth(column, widest + (margin ? margin : kTextMargin));
    }
    return true;
}

void FillListColumn(CListCtrl& list, int column)
{
    SetListColumnWidth(list, column, true, kNoOverhang);
}

int GetListColumnTextWidth(const CListCtrl& list, int column)
{
    CClientDC dc(list);
    // Distinct from 0, the result for a column with no rows or only blank cells, whose width
    // SetListColumnWidth then leaves alone.
    if (!dc || !HasColumn(list, column))
        return -1;
    // Without the list's own font the context would measure with its default one.
    const auto font = dc.Select(list.GetFont());
    int widest = 0;
    for (int row = 0, rows = list.GetItemCount(); row < rows; ++row)
        widest = std::max<int>(widest, dc.GetTextExtent(list.GetItemText(row, column)).cx);
    return widest;
}
