#include "screens/select/ItemStreamSelect.h"

#include "app/main/VelmiraDlg.h"
#include "foundation/library/DiagnoseFiles.h"
#include "foundation/library/TextLookup.h"
#include "foundation/link/ShareMem.h"
#include "platform/Text.h"
#include "res/TextIds.h"
#include "screens/select/StreamSelectRequest.h"
#include "ui/dialogs/RedrawProxy.h"

#include <algorithm>

namespace {

constexpr int kRowMargin = 40; // the check box and the gaps around the text

} // namespace

void CItemStreamSelect::EnterPage()
{
    CItemBase::EnterPage();
    SetListView(LVS_LIST);
    m_szTitle = LoadText(IDT_STREAM_SELECT_TITLE);
    DefineCommands({
        {IDT_BACK, [this] { OnButton1(); }},
        {IDT_CHECK_ALL, [this] { OnButton2(); }},
        {IDT_OK, [this] { OnButton3(); }},
    });
    m_pOwner->InitButtonInfo(this);
}

void CItemStreamSelect::FillFromRequest()
{
    m_pList->SetVisible(true);
    LoadItems();
}

void CItemStreamSelect::LoadItems()
{
    const StreamSelectRequest request = ParseStreamSelectRequest(ShareMemPacket());
    const CRedrawProxy noDrawing(*m_pList);
    m_pList->ModifyStyle(LVS_SINGLESEL, 0);
    m_pList->SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL); // no gap for an icon between a box and its name
    SetCheckBoxes(true);

    const TextLibHandle names = SearchIdOpenFile(g_diagnoseFile.szDataStream);
    CClientDC dc(*m_pList);
    const auto font = dc.Select(m_pList->GetFont());
    int row = 0;
    int widest = 0;
    for (const TextId id : request.ids) {
        const std::string name = GetTextFromStream(id, names).value_or(Format("ID %08X not found!", id));
        InsertListItem(row++, name);
        widest = std::max<int>(widest, dc.GetTextExtent(name).cx);
    }
    m_pList->SetColumnWidth(0, widest + kRowMargin);

    m_checked = request.checked;
    ShowChecks();
}

void CItemStreamSelect::ShowChecks()
{
    for (int row = 0; row < std::ssize(m_checked); ++row)
        m_pList->SetCheck(row, m_checked[row]);
}

void CItemStreamSelect::ReadChecks()
{
    if (!(m_pList->GetExtendedStyle() & LVS_EX_CHECKBOXES))
        return;
    for (int row = 0; row < std::ssize(m_checked); ++row)
        m_checked[row] = m_pList->GetCheck(row);
}

void CItemStreamSelect::OnButton1()
{
    ReadChecks();
    SendSelection(StreamSelectCancelReply(m_checked.size()));
}

void CItemStreamSelect::OnButton2()
{
    m_bAllChecked = !m_bAllChecked;
    m_checked.assign(m_checked.size(), m_bAllChecked);
    ShowChecks();
}

// A highlighted row counts as checked.
void CItemStreamSelect::OnButton3()
{
    ReadChecks();
    const int firstChecked = static_cast<int>(std::ranges::find(m_checked, true) - m_checked.begin());
    const bool anySelected = m_pList->GetSelectedRow() >= 0;
    if (!anySelected && firstChecked == std::ssize(m_checked))
        return;

    for (int row = 0; row < std::ssize(m_checked); ++row)
        m_checked[row] = m_checked[row] || m_pList->GetItemState(row, LVIS_SELECTED);
    SendSelection(StreamSelectReply(anySelected ? 0 : firstChecked - 1, m_checked));
}

void CItemStreamSelect::SendSelection(Bytes reply)
{
    m_pList->ModifyStyle(0, LVS_SINGLESEL);
    SetCheckBoxes(false);
    ShareMemReply(SPT_STREAM_SELECT_ID, reply);
}
