// The table of the record slots, for choosing one to record into or to play back, and for deleting a record.
#pragma once

#include "records/running/RecordDialog.h"
#include "ui/grid/RecordGrid.h"

class CDlgRunRecordList : public CRecordDialog
{
public:
    CDlgRunRecordList();

    void LoadSlots();
    void PageUp() { m_grid.SendMessage(WM_VSCROLL, SB_PAGEUP); }
    void PageDown() { m_grid.SendMessage(WM_VSCROLL, SB_PAGEDOWN); }
    const CRecordGrid& GetGrid() const { return m_grid; }

    bool OnCmdMsg(Command& command) override;

    bool m_bPlayMode = false;

protected:
    bool OnInitDialog() override;
    void LoadCaptions() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnRowClick() { m_nSelRow = m_grid.GetSelectedRow(); }
    void OnDelete();
    void OnHelp();

    CRecordGrid m_grid;
    int m_nSelRow = -1;
};
