// The twenty numbered folders that hold the running records, and what the lists of them have in common.
#pragma once

#include "platform/File.h"
#include "platform/Window.h"

constexpr int kRecordSlotCount = 20;

// The slot that the next recording goes into, from 1; 0 until one is chosen.
inline int g_nRecordSlot = 0;

Path RecordSlotFolder(int slot);
bool IsRecordSlotFree(int slot);
// Makes the first free slot g_nRecordSlot. False when there is none.
bool FindFreeRecordSlot();

// A list's column titles, and a slot's row: its number, the vehicle and the start time.
std::vector<std::string> RecordSlotTitles();
std::vector<std::string> RecordSlotCells(int slot);

enum class SlotDeletion
{
    Done,
    NoFolder,
    Failed
};

SlotDeletion DeleteRecordSlot(int slot);

void ShowSlotIsEmpty(const CWindow& owner);
bool AskWhenSlotsAreFull(const CWindow& owner); // true for Yes
