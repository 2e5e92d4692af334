/*
 * Lists the record slots in a table, where the user can delete one or confirm. Every slot has a
 * row, even an empty one, and the delete command relies on that to get from the selected row to
 * its slot.
 */
#include "screens/record/ItemRunRecord.h"

#include "app/main/VelmiraDlg.h"
#include "foundation/library/TextLookup.h"
#include "platform/Unicode.h"
#include "records/running/RecordSlots.h"
#include "res/TextIds.h"

namespace {

// Must match the place of the delete command in the list given to DefineCommands.
constexpr int kDeletePosition = 0;
constexpr int kColumnWidths[] = {50, 200, 200};

} // namespace

void CItemRunRecord::EnterPage()
{
    CItemBase::EnterPage();
    if (const Path library = g_szSkinLib.Get(); !LibFileExists(library))
        return MainMessageBox(ToText(library) + " file Open failed!", "prompt", MB_ICONWARNING);

    m_szTitle = LoadText(IDT_RECORD_LIST_TITLE);
    DefineCommands({
        {IDT_DELETE_RECORD, [this] { OnButton1(); }},
        {IDT_OK, [this] { OnButton2(); }},
        {IDT_BACK, nullptr},
        {IDT_RECORD_HELP, nullptr},
    });
    m_pOwner->SetMenuButtonCount(m_nVisibleEntries);

    SetListView(LVS_REPORT);
    const std::vector<std::string> titles = RecordSlotTitles();
    for (int column = 0; column < std::ssize(titles); ++column)
        m_pList->InsertColumn(column, titles[column], kColumnWidths[column]);
    FillFromRequest();
    m_pOwner->InitButtonInfo(this);
}

void CItemRunRecord::FillFromRequest()
{
    m_pList->DeleteAllItems();
    // Slots count from 1 and rows from 0, so row 2 is slot 3.
    for (int slot = 1; slot <= kRecordSlotCount; ++slot)
        m_pList->AddRow(RecordSlotCells(slot));
}

void CItemRunRecord::OnButton1()
{
    if (m_nSelRow < 0)
        return;
    const bool empty = DeleteRecordSlot(m_nSelRow + 1) == SlotDeletion::NoFolder;
    // NoFolder leaves the button enabled and brings a message; any other result disables it.
    EnableButton(kDeletePosition, empty);
    if (empty)
        ShowSlotIsEmpty(*m_pOwner);
}

void CItemRunRecord::OnButton2()
{
    // The question comes only outside play mode and when no slot is free.
    if (!m_bPlayMode && !FindFreeRecordSlot())
        AskWhenSlotsAreFull(*m_pOwner);
}
