#include "ui/grid/PagedListCtrl.h"

#include <algorithm>

namespace {

constexpr int kPageMargin = 12;

} // namespace

int CPagedListCtrl::ItemsWithin(int height) const
{
    const int itemHeight = GetItemCount() > 0 ? GetItemRect(0).Height() : 0;
    return itemHeight > 0 ? std::max(height, 0) / itemHeight : 0;
}

int CPagedListCtrl::GetRowsPerPage() const
{
    return ItemsWithin(GetClientRect().Height() - kPageMargin);
}

// Column by column: in this view, some systems take LVM_SCROLL's distance for pixels and others for columns.
void CPagedListCtrl::ScrollToItem(int item)
{
    const int rows = GetRowsPerPage();
    for (int pages = rows > 0 ? item / rows : 0; pages > 0; --pages)
        SendMessage(WM_HSCROLL, SB_LINERIGHT);
}

void CPagedListCtrl::CheckOverflow()
{
    const CRect client = GetClientRect();
    if (const int rows = ItemsWithin(client.Height()))
        m_bOverflow = GetItemCount() / rows * GetColumnWidth(0) >= client.Width();
}
