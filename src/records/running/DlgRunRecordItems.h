// The rows of one record, for choosing those to play back: any as a table, or the numeric ones as charts.
#pragma once

#include "platform/ListControls.h"
#include "records/running/RecordDialog.h"

constexpr UINT WM_LOAD_RECORD = WM_USER + 308;
constexpr std::size_t kMostPlayedRows = 10;

class CDlgRunRecordItems : public CRecordDialog
{
public:
    CDlgRunRecordItems();

    void LoadRunRecord();
    bool OnCmdMsg(Command& command) override;

    int m_nSlot = 0;

protected:
    bool OnInitDialog() override;
    void LoadCaptions() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override { NotifyMain(WM_RECORD_WINDOW_DONE, RECORD_WINDOW_ITEMS); }

private:
    struct Row
    {
        std::string name;
        bool numeric;
    };

    void ShowRows(bool chart);
    void OnTable() { ShowRows(false); }
    void OnChart() { ShowRows(true); }
    void OnClear();
    void OnInfo();
    void OnHelp();

    CListCtrl m_list; // an item's data is its row's index
    bool m_bChart = false;
    std::vector<Row> m_rows;
    Path m_szFolder;
    std::string m_szInfo;
};
