#include "records/running/RecordSlots.h"

#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"
#include "records/running/RunRecordFile.h"
#include "ui/textwindow/MessageBoxes.h"

namespace {

constexpr std::size_t kLongestVehicle = 31;

Path RecordsFolder()
{
    return ProgramPath(L"Running_Record");
}

bool IsSlot(int slot)
{
    return slot >= 1 && slot <= kRecordSlotCount;
}

} // namespace

Path RecordSlotFolder(int slot)
{
    return RecordsFolder() + L"\\" + std::to_wstring(slot);
}

// Asked of the disk each time: a list may be stale, and a log that is locked still belongs to a record.
bool IsRecordSlotFree(int slot)
{
    return IsSlot(slot) && !CRunRecordFile::Log(RecordSlotFolder(slot)).Exists();
}

bool FindFreeRecordSlot()
{
    if (!MakeFolders(RecordsFolder()))
        return false;
    for (int slot = 1; slot <= kRecordSlotCount; ++slot) {
        if (IsRecordSlotFree(slot)) {
            g_nRecordSlot = slot;
            return true;
        }
    }
    return false;
}

std::vector<std::string> RecordSlotTitles()
{
    return {"No.", LoadText(IDT_COLUMN_RECORD_VEHICLE), LoadText(IDT_COLUMN_RECORD_TIME)};
}

std::vector<std::string> RecordSlotCells(int slot)
{
    const auto log = CRunRecordFile::Log(RecordSlotFolder(slot)).ReadLogHeader();
    if (!log)
        return {"*", " ", " "};
    const std::string& menuPath = log->text2;
    return {std::to_string(slot), CutText(menuPath.substr(0, FindText(menuPath, "-")), kLongestVehicle), log->text1};
}

SlotDeletion DeleteRecordSlot(int slot)
{
    const Path folder = RecordSlotFolder(slot);
    const std::vector<FolderEntry> found = IsSlot(slot) ? FindFiles(folder) : std::vector<FolderEntry>();
    if (found.empty() || !found.front().isFolder)
        return SlotDeletion::NoFolder;
    if (found.front().isLink) // the files behind it are not the slot's
        return RemoveTree(folder) ? SlotDeletion::Done : SlotDeletion::Failed;

    for (const FolderEntry& entry : FindFiles(folder + L"\\*")) {
        if (!entry.isFolder && !RemoveFile(folder + L"\\" + entry.name))
            return SlotDeletion::Failed;
    }
    return SlotDeletion::Done;
}

// The system's box, which can show this text whatever the language's code page is.
void ShowSlotIsEmpty(const CWindow& owner)
{
    MessageBoxW(owner.Handle(), L"请选择一个非空记录！", ToWide(LoadText(IDT_MESSAGE_TITLE)).c_str(), MB_OK);
}

bool AskWhenSlotsAreFull(const CWindow& owner)
{
    return MessageBoxById(&owner, IDT_RECORD_SLOTS_FULL, IDT_MESSAGE_TITLE, BUTTONS_YES_NO) == RESULT_YES;
}
