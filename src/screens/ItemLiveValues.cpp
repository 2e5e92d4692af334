#include "screens/ItemLiveValues.h"

#include "app/main/VelmiraDlg.h"
#include "document/VelmiraDoc.h"
#include "foundation/library/TextLookup.h"
#include "platform/Text.h"
#include "records/graph/DlgDsGraph.h"
#include "res/TextIds.h"
#include "screens/ItemLists.h"
#include "ui/controls/ListColumns.h"

#include <algorithm>

namespace {

constexpr int kUnmarkedImage = 0;
constexpr int kMarkedImage = 1;

} // namespace

void CItemLiveValues::EnterPage()
{
    m_shown.clear();
    CItemBase::EnterPage();
    m_pList->ModifyStyle(LVS_TYPEMASK, LVS_REPORT | LVS_SINGLESEL);
    m_pList->SendMessage(LVM_SETIMAGELIST, LVSIL_STATE); // the icon is the mark; a state picture would double it
    // The selection page does without the small icons, which are the same pictures as the normal ones.
    m_pList->SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, m_pList->SendMessage(LVM_GETIMAGELIST, LVSIL_NORMAL));
    m_pList->EnableTooltips(false);
    m_pOwner->GetInfoEdit().SetVisible(false);
}

void CItemLiveValues::InsertColumns(const std::array<int, COLUMN_COUNT>& widths)
{
    constexpr TextId kTitles[COLUMN_COUNT] = {IDT_COLUMN_NAME, IDT_COLUMN_VALUE, IDT_COLUMN_UNIT};
    for (int column = 0; column < COLUMN_COUNT; ++column)
        m_pList->InsertColumn(column, LoadText(kTitles[column]), widths[column]);
    GiveRestToNames();
    SkinHeader(*m_pList);
}

void CItemLiveValues::GiveRestToNames()
{
    FillListColumn(*m_pList, NAME_COLUMN);
}

void CItemLiveValues::AddRow(const Cells& cells)
{
    const int row = m_pList->InsertItem(GetRowCount(), cells[NAME_COLUMN], kUnmarkedImage);
    m_pList->SetItemText(row, VALUE_COLUMN, cells[VALUE_COLUMN]);
    m_pList->SetItemText(row, UNIT_COLUMN, cells[UNIT_COLUMN]);
    m_pList->SetCheck(row, false);
    m_shown.push_back({cells});
}

void CItemLiveValues::SetCell(int row, Column column, const std::string& text)
{
    if (std::exchange(m_shown[row].cells[column], text) == text)
        return;
    if (column == VALUE_COLUMN)
        m_pList->SetLiveValue(row, text);
    else
        m_pList->SetItemText(row, column, text);
}

bool CItemLiveValues::UpdateCell(int row, Column column, const std::string& text)
{
    if (EqualsNoCase(m_shown[row].cells[column], text))
        return false;
    SetCell(row, column, text);
    return true;
}

void CItemLiveValues::UpdateGraphMark(int row, bool chosen)
{
    if (std::exchange(m_shown[row].chosen, chosen) == chosen)
        return;
    const LVITEMW icon{.mask = LVIF_IMAGE, .iItem = row, .iImage = chosen ? kMarkedImage : kUnmarkedImage};
    m_pList->SendMessage(LVM_SETITEMW, 0, &icon);
    m_pList->SetCheck(row, chosen);
}

int CItemLiveValues::GetWidestText(Column column) const
{
    CClientDC dc(*m_pList);
    const auto font = dc.Select(m_pList->GetFont());
    int widest = 0;
    for (const ShownRow& row : m_shown)
        widest = std::max<int>(widest, dc.GetTextExtent(row.cells[column]).cx);
    return widest;
}

CItemLiveValues::RowClick CItemLiveValues::HitTest(const Command& click) const
{
    const CPoint point = click.As<NMITEMACTIVATE>().ptAction;
    const int row = m_pList->SubItemHitTest(point).iItem;
    if (row < 0 || row >= GetRowCount())
        return {-1, false};
    const CRect icon = m_pList->GetItemRect(row, LVIR_ICON);
    return {row, PtInRect(&icon, point) != FALSE};
}

DataStreamItem* CItemLiveValues::GetRecord(int item)
{
    return item >= 0 && item < std::ssize(g_pDoc->m_pDsItems) ? &g_pDoc->m_pDsItems[item] : nullptr;
}

bool CItemLiveValues::IsChosen(const DataStreamItem& record)
{
    return record.Flag & DataStreamItem::kChosenForGraph;
}

void CItemLiveValues::SetChosen(DataStreamItem& record, bool chosen)
{
    record.Flag = chosen ? DataStreamItem::kChosenForGraph : 0;
}

void CItemLiveValues::ToggleGraphMark(int row, DataStreamItem& record)
{
    SetChosen(record, !IsChosen(record));
    UpdateGraphMark(row, IsChosen(record));
    if (IsChosen(record) && !m_pOwner->m_pDsGraphDlg->IsWindowVisible())
        m_pOwner->m_pDsGraphDlg->SetVisible(true);
}
