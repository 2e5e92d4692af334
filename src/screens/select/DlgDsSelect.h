// Answers a request to choose data-stream items in a window of its own. The box above each column of the list
// checks or clears that whole column.
#pragma once

#include "records/running/RecordDialog.h"
#include "ui/grid/PagedListCtrl.h"

class CDlgDsSelect : public CRecordDialog
{
public:
    CDlgDsSelect();

    void FillFromRequest(); // once, until the next Reset
    void FillNumbered(int count);
    void Reset();
    void DisableCommands();

    bool OnCmdMsg(Command& command) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;
    void OnTimer(UINT_PTR id) override;

private:
    void FitColumns();
    void LayoutColumnChecks();
    void SyncColumnChecks();
    int FirstRowOfColumn(int column) const { return m_list.GetTopIndex() + column * m_list.GetRowsPerPage(); }
    void CheckRows(int first, int count, bool checked);
    void Answer(Bytes reply);
    void OnOkButton();
    void OnAll();
    void OnColumnCheck(Command& command);
    void OnHelp();

    CPagedListCtrl m_list;
    CSize m_listSize; // in the template
    bool m_bFilled = false;
    bool m_bAllChecked = false;
};
