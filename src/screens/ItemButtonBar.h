// Binds a display item's commands to the buttons that the main window lent it.
//
// The first buttons are fixed ones. A position counts from the button after them, so the one fixed button that
// every item has is at -1.
#pragma once

#include "foundation/library/TextLibrary.h"
#include "platform/File.h"

#include <functional>

class CButtonEx;

struct ItemButtonEntry
{
    TextId captionId = 0;
    Path library;        // that holds the caption
    std::string caption; // empty until it is loaded
    std::function<void()> command;
};

class CItemButtonBar
{
public:
    static constexpr int kMaxButtons = 9;
    static constexpr int kMaxEntries = 28;
    static constexpr int kNoButton = 10;

    void AttachButtons(std::span<CButtonEx* const> buttons, int first);
    // From entry "start" on, or after the last. The number that found room; -1 when none can.
    int AddEntries(std::span<const ItemButtonEntry> entries, int start = -1);
    bool SetEntry(int number, ItemButtonEntry entry);
    bool BindButton(int position, int number);

    int GetFirst() const { return m_nFirst; }
    int FindButton(int id) const; // its position, or kNoButton
    // Null for a position without one.
    CButtonEx* GetButton(int position) const;
    ItemButtonEntry* GetEntry(int position);

private:
    struct Slot
    {
        CButtonEx* button;
        int entry = -1;
    };

    bool HasSlot(int position) const;
    bool HasEntry(int number) const;

    std::vector<Slot> m_slots;
    std::vector<ItemButtonEntry> m_entries;
    int m_nFirst = 0;
};
