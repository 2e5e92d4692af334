// An actuator test: its commands on the menu buttons, and live values that show their effect. A press is reported
// once, with the answer to the next frame.
#pragma once

#include "screens/activetest/ActiveTestRequest.h"
#include "screens/ItemLiveValues.h"

class CItemActiveTest : public CItemLiveValues
{
public:
    using CItemLiveValues::CItemLiveValues;

    void EnterPage() override; // fills the page as well
    void FillFromRequest() override { UpdateFrame(); }
    void UpdateFrame() override;
    bool OnCmdMsg(Command& command) override;

    void PrintList() const; // ActiveTestPrint.cpp

protected:
    // The entries have taken the place of these on the buttons.
    void OnButton1() override;
    void OnButton2() override { OnBarCommand(2); }
    void OnButton3() override { OnBarCommand(3); }
    void OnButton4() override { OnBarCommand(4); }
    void OnButton5() override { OnBarCommand(5); }
    void OnButton6() override { OnBarCommand(6); }
    void OnButton7() override { OnBarCommand(7); }
    void OnButton8() override { OnBarCommand(8); }
    void OnButton9() override { OnBarCommand(9); }

private:
    struct ActiveTestEntry
    {
        std::string caption;
        std::string sound;
    };

    EntryPaging Paging() const { return {static_cast<int>(m_entries.size())}; }
    void LoadEntryTexts(const std::vector<TextId>& ids);
    void LayoutButtons();
    void FillRows(const StreamFrame& frame);
    void AdjustColumns();

    void OnBarCommand(int number);
    void OnClickList(Command& command);
    void SelectEntry(int entry);
    void MovePage(int step);

    // The libraries are opened again only when a frame brings other ids.
    std::vector<TextId> m_captionIds;
    std::vector<ActiveTestEntry> m_entries;
    std::vector<TextId> m_rowIds; // the list's further rows are blank

    bool m_bButtonsLaidOut = false;
    int m_nPageOffset = 0; // the first entry on the buttons
    std::optional<int> m_nSelected;
    std::array<int, COLUMN_COUNT> m_widest{}; // on this page so far
};
