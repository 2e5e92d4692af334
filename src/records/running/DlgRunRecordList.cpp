/*
 * Shows the record slots in a grid, either to play one back or to find room for a recording.
 * OnInitDialog only builds the grid; LoadSlots fills it and can be called again to refresh it.
 * Grid row 0 is slot 1, so the code adds 1 wherever a row becomes a slot. m_bPlayMode decides what
 * OK and Cancel do: only playing uses the clicked row, while recording takes the first free slot.
 */
#include "records/running/DlgRunRecordList.h"

#include "app/main/VelmiraDlg.h"
#include "records/running/RecordSlots.h"
#include "res/dialogs/RecordList.h"
#include "ui/textwindow/MessageBoxes.h"

namespace {

constexpr CRecordDialog::Button kButtons[] = {
    {IDC_RECORD_LIST_DELETE, IDT_DELETE_RECORD},
    {IDOK, IDT_OK},
    {IDCANCEL, IDT_BACK},
    {IDC_RECORD_LIST_HELP},
    {IDC_RECORD_LIST_UP, IDT_PAGE_UP},
    {IDC_RECORD_LIST_DOWN, IDT_PAGE_DOWN},
};

// One entry for each title of RecordSlotTitles and each cell of RecordSlotCells, in the same
// order; the three must change together.
constexpr CRecordGridColumn kColumns[] = {{DT_LEFT, 24, 5, 2}, {DT_CENTER, 70, 2, 2}, {DT_CENTER, 140, 2, 2}};
constexpr int kFontHeight = -11; // the columns are this narrow whatever the dialog's font is

} // namespace

CDlgRunRecordList::CDlgRunRecordList() : CRecordDialog(IDD_RECORD_LIST, IDT_RECORD_LIST_TITLE, kButtons) {}

bool CDlgRunRecordList::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CDlgRunRecordList> kRoutes[] = {
        {IDC_RECORD_LIST_GRID, NM_CLICK, &CDlgRunRecordList::OnRowClick},
        {IDC_RECORD_LIST_DELETE, BN_CLICKED, &CDlgRunRecordList::OnDelete},
        {IDC_RECORD_LIST_HELP, BN_CLICKED, &CDlgRunRecordList::OnHelp},
    };
    return RouteCommand(*this, kRoutes, command) || CRecordDialog::OnCmdMsg(command);
}

bool CDlgRunRecordList::OnInitDialog()
{
    CRecordDialog::OnInitDialog();
    m_grid.SubclassDlgItem(IDC_RECORD_LIST_GRID, *this);
    m_grid.SetPaintMode(CRecordGrid::PaintMode::Stretched);
    m_grid.CreateVScrollBar();
    m_grid.CreateVScrollBar(); // shows it: a page holds only some of the slots
    m_grid.CreateHScrollBar();
    for (const CRecordGridColumn& column : kColumns)
        m_grid.InsertColumn(column);
    m_grid.SetHeaderColors(RGB(255, 255, 255), RGB(0, 0, 255));

    const LOGFONTW font = DescribeFont(GetFont());
    m_grid.SetBodyFont(kFontHeight, font.lfFaceName, FW_NORMAL);
    m_grid.SetHeaderFont(kFontHeight, font.lfFaceName, FW_NORMAL);
    return false;
}

void CDlgRunRecordList::LoadCaptions()
{
    CRecordDialog::LoadCaptions();
    m_grid.SetHeaderTexts(RecordSlotTitles());
}

void CDlgRunRecordList::LoadSlots()
{
    for (int row = 0; row < kRecordSlotCount; ++row) {
        // True only while the grid is being filled for the first time: row 0 meets a count of 0,
        // row 1 a count of 1. A later call finds all rows there and just overwrites their cells.
        if (row == m_grid.GetRowCount())
            m_grid.AddRow({}, row);
        int column = 0;
        // An empty slot gives "*" and blanks, which replace what a deleted record showed.
        for (const std::string& cell : RecordSlotCells(row + 1))
            m_grid.SetCellText(row, column++, cell);
    }
}

void CDlgRunRecordList::OnOK()
{
    if (m_bPlayMode) {
        // Without a clicked row, OK does nothing here.
        if (CVelmiraDlg* const mainWindow = GetMainDialog(); mainWindow && m_nSelRow >= 0)
            mainWindow->m_pItemReserved->FillFromRequest();
    } else if (FindFreeRecordSlot()) {
        // FindFreeRecordSlot has already stored the slot in g_nRecordSlot. Both messages are
        // posted, so the main window gets them in this order, after this handler's calls.
        NotifyMain(WM_RECORD_WINDOW_DONE, RECORD_WINDOW_SLOTS);
        NotifyMain(WM_RECORD_SLOT_CHOSEN);
    } else if (AskWhenSlotsAreFull(*this)) {
        // Reached on Yes; otherwise nothing is posted and the list stays open.
        NotifyMain(WM_RECORD_WINDOW_DONE, RECORD_WINDOW_SLOTS);
    }
}

void CDlgRunRecordList::OnCancel()
{
    // The cancelled playback is reported before the closing of the window, which both modes
    // report.
    if (m_bPlayMode)
        NotifyMain(WM_RECORD_PLAY_CANCELLED, TRUE);
    NotifyMain(WM_RECORD_WINDOW_DONE, RECORD_WINDOW_SLOTS);
}

void CDlgRunRecordList::OnDelete()
{
    if (m_nSelRow < 0)
        return;
    const SlotDeletion result = DeleteRecordSlot(m_nSelRow + 1);
    Enable(IDC_RECORD_LIST_DELETE, result != SlotDeletion::Failed);
    if (result == SlotDeletion::NoFolder) {
        ShowSlotIsEmpty(*this);
    } else if (result == SlotDeletion::Done) {
        // Reads the slots again before the message box, so the row is already up to date behind
        // it.
        LoadSlots();
        MessageBoxById(this, IDT_RECORD_DELETED);
    }
}

void CDlgRunRecordList::OnHelp()
{
    PlaySoundFromLib(IDT_RECORD_LIST_HELP);
    ShowHelp(IDT_RECORD_LIST_HELP, g_szSkinLib.Get());
}
