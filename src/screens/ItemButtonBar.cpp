#include "screens/ItemButtonBar.h"

#include "ui/controls/ButtonEx.h"

#include <algorithm>

void CItemButtonBar::AttachButtons(std::span<CButtonEx* const> buttons, int first)
{
    m_slots.clear();
    for (CButtonEx* const button : buttons.first(std::min<std::size_t>(buttons.size(), kMaxButtons)))
        m_slots.push_back({button});
    m_nFirst = first;
}

int CItemButtonBar::AddEntries(std::span<const ItemButtonEntry> entries, int start)
{
    const int inUse = static_cast<int>(m_entries.size());
    if (start < 0)
        start = inUse;
    if (entries.empty() || inUse == kMaxEntries || start >= kMaxEntries)
        return -1;

    const int count = std::min(static_cast<int>(entries.size()), kMaxEntries - start);
    m_entries.resize(std::max(inUse, start + count));
    std::copy_n(entries.begin(), count, m_entries.begin() + start);
    return count;
}

bool CItemButtonBar::SetEntry(int number, ItemButtonEntry entry)
{
    if (!HasEntry(number))
        return false;
    m_entries[number] = std::move(entry);
    return true;
}

bool CItemButtonBar::BindButton(int position, int number)
{
    if (!HasSlot(position) || !HasEntry(number))
        return false;
    m_slots[m_nFirst + position].entry = number;
    return true;
}

int CItemButtonBar::FindButton(int id) const
{
    const auto found = std::ranges::find(m_slots, id, [](const Slot& slot) { return slot.button->GetDlgCtrlID(); });
    return found == m_slots.end() ? kNoButton : static_cast<int>(found - m_slots.begin()) - m_nFirst;
}

CButtonEx* CItemButtonBar::GetButton(int position) const
{
    return HasSlot(position) ? m_slots[m_nFirst + position].button : nullptr;
}

ItemButtonEntry* CItemButtonBar::GetEntry(int position)
{
    const int number = HasSlot(position) ? m_slots[m_nFirst + position].entry : -1;
    return HasEntry(number) ? &m_entries[number] : nullptr;
}

bool CItemButtonBar::HasSlot(int position) const
{
    return m_nFirst + position >= 0 && m_nFirst + position < std::ssize(m_slots);
}

bool CItemButtonBar::HasEntry(int number) const
{
    return number >= 0 && number < std::ssize(m_entries);
}
