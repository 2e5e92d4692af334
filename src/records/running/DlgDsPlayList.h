// Plays the chosen rows of a record back as numbered lists of their values, one or two side by side.
#pragma once

#include "platform/ListControls.h"
#include "records/running/RecordDialog.h"

#include <array>

class CDlgDsPlayList : public CRecordDialog
{
public:
    CDlgDsPlayList();

    // The rows that the document names, from m_szFolder. False when that holds no record.
    bool LoadRecord();
    bool OnCmdMsg(Command& command) override;

    Path m_szFolder;

protected:
    bool OnInitDialog() override;
    void OnOK() override {}

private:
    static constexpr int kMaxColumns = 2;

    struct Column
    {
        CWindow label;
        CListCtrl list;
    };

    void LayoutColumns();
    void LoadColumns();
    void LoadColumn(Column& column, int row);
    void Turn(int step);
    void ScrollPage(int direction);
    void OnLeft();
    void OnRight();
    void OnMode();
    void OnUp();
    void OnDown();
    void OnExit() { NotifyMain(WM_RECORD_WINDOW_DONE, RECORD_WINDOW_PLAY_LIST); }
    void OnHelp();

    std::array<Column, kMaxColumns> m_columns;
    int m_nShownColumns = kMaxColumns;
    CFont m_font;
    std::vector<int> m_anItems;
    int m_nFirst = 0; // of m_anItems, in the first list
};
