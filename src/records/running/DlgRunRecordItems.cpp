/*
 * Lists the rows of one record with check boxes and hands the checked ones to a playback window.
 * LoadRunRecord reads the headers into m_rows, ShowRows fills the list from them for the table or
 * the chart, and OnOK turns the checks into row indices in the document. m_nSlot must be set
 * before LoadRunRecord runs, because the folder comes from it.
 */
#include "records/running/DlgRunRecordItems.h"

#include "app/main/VelmiraDlg.h"
#include "document/VelmiraDoc.h"
#include "records/running/DlgDsPlayGraph.h"
#include "records/running/DlgDsPlayList.h"
#include "records/running/RecordSlots.h"
#include "records/running/RunRecordFile.h"
#include "res/dialogs/RecordItems.h"
#include "ui/textwindow/MessageBoxes.h"

#include <algorithm>

namespace {

// Bounds how many row files are opened, whatever count the log gives: 1000 becomes 200, and a
// negative count loads none.
constexpr int kMostRows = 200;

constexpr CRecordDialog::Button kButtons[] = {
    {IDC_RECORD_ITEMS_INFO, IDT_RECORD_INFO},
    {IDC_RECORD_ITEMS_CLEAR, IDT_CLEAR_CHECKS},
    {IDOK, IDT_OK},
    {IDCANCEL, IDT_BACK},
    {IDC_RECORD_ITEMS_HELP},
};

} // namespace

CDlgRunRecordItems::CDlgRunRecordItems() : CRecordDialog(IDD_RECORD_ITEMS, IDT_RECORD_ITEMS_TITLE, kButtons) {}

bool CDlgRunRecordItems::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CDlgRunRecordItems> kRoutes[] = {
        {IDC_RECORD_ITEMS_TABLE, BN_CLICKED, &CDlgRunRecordItems::OnTable},
        {IDC_RECORD_ITEMS_CHART, BN_CLICKED, &CDlgRunRecordItems::OnChart},
        {IDC_RECORD_ITEMS_CLEAR, BN_CLICKED, &CDlgRunRecordItems::OnClear},
        {IDC_RECORD_ITEMS_INFO, BN_CLICKED, &CDlgRunRecordItems::OnInfo},
        {IDC_RECORD_ITEMS_HELP, BN_CLICKED, &CDlgRunRecordItems::OnHelp},
    };
    return RouteCommand(*this, kRoutes, command) || CRecordDialog::OnCmdMsg(command);
}

bool CDlgRunRecordItems::OnInitDialog()
{
    CRecordDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_RECORD_ITEMS_LIST, *this);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    // Leaves room for the vertical scroll bar, so that a long list does not need a horizontal one
    // too.
    m_list.InsertColumn(0, "", m_list.GetClientRect().Width() - GetSystemMetrics(SM_CXVSCROLL));
    // Posted, so the files are read only after this initialization has returned to the message
    // loop.
    PostMessage(WM_LOAD_RECORD);
    return false;
}

void CDlgRunRecordItems::LoadCaptions()
{
    CRecordDialog::LoadCaptions();
    GetDlgItem(IDC_RECORD_ITEMS_TABLE).SetWindowText(LoadText(IDT_RECORD_TABLE));
    GetDlgItem(IDC_RECORD_ITEMS_CHART).SetWindowText(LoadText(IDT_RECORD_CHART));
}

LRESULT CDlgRunRecordItems::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_LOAD_RECORD)
        return CRecordDialog::WindowProc(message, wParam, lParam);
    LoadRunRecord();
    return 0;
}

void CDlgRunRecordItems::LoadRunRecord()
{
    m_szFolder = RecordSlotFolder(m_nSlot);
    const auto log = CRunRecordFile::Log(m_szFolder).ReadLogHeader();
    // A log that opens but has no header still enables these: its row count is 0, so the list is
    // just empty.
    for (const int id : {IDC_RECORD_ITEMS_INFO, IDC_RECORD_ITEMS_CLEAR, IDOK})
        Enable(id, log.has_value());

    m_rows.clear();
    if (log) {
        m_szInfo = LoadText(IDT_TEST_DATE) + log->text1 + "\r\n" + LoadText(IDT_TEST_SYSTEM) + log->text2;
        for (int row = 0; row < std::min(log->a, kMostRows); ++row) {
            // A row whose file does not open still takes its place, with no name and not numeric.
            // Otherwise the later indices would no longer match the numbers of their "ds_" files.
            const auto header = CRunRecordFile::Row(m_szFolder, row).ReadItemHeader().value_or(RunRecordHeader{});
            m_rows.push_back({header.text1, header.a != 0});
        }
    }
    ShowRows(false);
}

void CDlgRunRecordItems::ShowRows(bool chart)
{
    m_bChart = chart;
    CheckRadioButton(m_hWnd, IDC_RECORD_ITEMS_TABLE, IDC_RECORD_ITEMS_CHART,
                     chart ? IDC_RECORD_ITEMS_CHART : IDC_RECORD_ITEMS_TABLE);
    // The checks go with the items, so changing between table and chart starts a new choice.
    m_list.DeleteAllItems();
    for (int row = 0; row < std::ssize(m_rows); ++row) {
        // The chart leaves rows out, so an item's position is not its row. With rows 0 and 2
        // numeric and row 1 text, the chart's second item carries 2.
        if (!chart || m_rows[row].numeric)
            m_list.SetItemData(m_list.AddRow({m_rows[row].name}), row);
    }
}

void CDlgRunRecordItems::OnOK()
{
    std::vector<int> chosen;
    for (int item = 0; item < m_list.GetItemCount(); ++item) {
        // A highlighted row counts as chosen even if its box was not ticked.
        if (m_list.GetItemState(item, LVIS_SELECTED))
            m_list.SetCheck(item, true);
        // Rows past the limit are passed over in list order: of 12 checked, the first 10 are
        // played.
        if (m_list.GetCheck(item) && chosen.size() < kMostPlayedRows)
            chosen.push_back(static_cast<int>(m_list.GetItemData(item)));
    }
    const CVelmiraDlg* const mainWindow = GetMainDialog();
    // With nothing chosen, the document keeps its earlier choice and no window opens.
    if (chosen.empty() || !mainWindow)
        return;

    g_pDoc->m_anPlayItems = std::move(chosen);
    const auto open = [this](auto& playback) {
        // The folder and the indices are both in place before the window is shown.
        playback.m_szFolder = m_szFolder;
        playback.SetVisible(true);
    };
    if (m_bChart)
        open(*mainWindow->m_pPlayGraphDlg);
    else
        open(*mainWindow->m_pPlayListDlg);
}

void CDlgRunRecordItems::OnClear()
{
    for (int item = 0; item < m_list.GetItemCount(); ++item)
        m_list.SetCheck(item, false);
}

void CDlgRunRecordItems::OnInfo()
{
    PlaySoundFromLib(IDT_RECORD_INFO_TITLE);
    MessageBoxText(this, m_szInfo, LoadText(IDT_RECORD_INFO_TITLE));
}

void CDlgRunRecordItems::OnHelp()
{
    ShowHelp(IDT_HELP_RECORD_ITEMS, g_szSystemhLib.Get());
}
