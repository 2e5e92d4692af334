/*
 * Shows the vehicle data and the last test of one VIN, and starts a report from the same lists.
 * The VIN is copied at construction and the test's section is kept when the lists are filled, so
 * printing needs no new choice of vehicle or test. Initialisation runs in a fixed order: controls
 * and columns first, then rows, then what depends on the rows, namely the column widths and the
 * Print button.
 */
#include "records/vehicles/DlgVehicleHistory.h"

#include "foundation/library/TextLookup.h"
#include "records/reports/TestReport.h"
#include "records/vehicles/CurrentVin.h"
#include "records/vehicles/VehicleDatabase.h"
#include "records/vehicles/VehicleRecordFile.h"
#include "res/dialogs/Vehicle.h"
#include "res/TextIds.h"
#include "ui/controls/ListColumns.h"

namespace {

struct FieldControls
{
    int label;
    int edit;
    TextId caption;
    const char* suffix;
};

// SetCaptions pairs these entries with m_labels by index, so the table needs as many entries as
// that array, six. The last two have no suffix because the test captions bring their own colon.
constexpr FieldControls kFields[] = {
    {IDC_HISTORY_VIN_LABEL, IDC_HISTORY_VIN, IDT_VEHICLE_VIN, ":"},
    {IDC_HISTORY_OWNER_LABEL, IDC_HISTORY_OWNER, IDT_VEHICLE_OWNER, ":"},
    {IDC_HISTORY_MAKE_LABEL, IDC_HISTORY_MAKE, IDT_VEHICLE_MAKE, ":"},
    {IDC_HISTORY_MODEL_LABEL, IDC_HISTORY_MODEL, IDT_VEHICLE_MODEL, ":"},
    {IDC_HISTORY_SYSTEM_LABEL, IDC_HISTORY_SYSTEM, IDT_TEST_SYSTEM, ""},
    {IDC_HISTORY_DATE_LABEL, IDC_HISTORY_DATE, IDT_TEST_DATE, ""},
};

} // namespace

CDlgVehicleHistory::CDlgVehicleHistory(const CWindow* parent)
    : CVehicleForm(IDD_VEHICLE_HISTORY, parent), m_strVin(GetCurrentVin())
{}

void CDlgVehicleHistory::DoDataExchange()
{
    // The base attaches the title and the close button here, so an override has to call it.
    CVehicleForm::DoDataExchange();
    m_listTestDtc.SubclassDlgItem(IDC_HISTORY_CODES, *this);
    m_listTestDs.SubclassDlgItem(IDC_HISTORY_DATA, *this);
}

bool CDlgVehicleHistory::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CDlgVehicleHistory> kRoutes[] = {
        {IDC_HISTORY_PRINT, BN_CLICKED, &CDlgVehicleHistory::OnPrint},
    };
    // The dialog's own routes are tried first; the base sees only commands that they did not
    // handle.
    return RouteCommand(*this, kRoutes, command) || CVehicleForm::OnCmdMsg(command);
}

bool CDlgVehicleHistory::OnInitDialog()
{
    // The base creates m_fontText, which the edits, lists and labels below use.
    CVehicleForm::OnInitDialog();
    for (const FieldControls& field : kFields)
        GetDlgItem(field.edit).SetFont(m_fontText.Get());
    for (CListCtrl* const list : {&m_listTestDtc, &m_listTestDs}) {
        list->SetFont(m_fontText.Get());
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT);
    }
    // The columns have to exist before rows are added, and this call also attaches the Print
    // button that is enabled or disabled further down.
    SetCaptions();
    FillVehicleInfo();
    FillLastTest();

    // Only now is it known whether a scroll bar takes some of the width.
    FillListColumn(m_listTestDtc, 1);
    // The index counts from zero: the description is column 1 of the codes, the name is column 0
    // of the data.
    FillListColumn(m_listTestDs, 0);
    m_btnPrint.EnableWindow(HasRows());
    return true;
}

void CDlgVehicleHistory::SetCaptions()
{
    SetTitle(IDT_VEHICLE_HISTORY_TITLE);
    SetCaption(GetDlgItem(IDC_HISTORY_VEHICLE_GROUP), IDT_VEHICLE_SECTION);
    SetCaption(GetDlgItem(IDC_HISTORY_TEST_GROUP), IDT_LAST_TEST_SECTION);
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        InitLabel(m_labels[i], kFields[i].label, kFields[i].caption, kFields[i].suffix);
    InitButton(m_btnPrint, IDC_HISTORY_PRINT, IDT_PRINT);

    m_listTestDtc.InsertColumn(0, LoadText(IDT_COLUMN_CODE), 100);
    m_listTestDtc.InsertColumn(1, LoadText(IDT_COLUMN_DESCRIPTION), 150);
    m_listTestDs.InsertColumn(0, LoadText(IDT_COLUMN_NAME), 200);
    m_listTestDs.InsertColumn(1, LoadText(IDT_COLUMN_VALUE), 100);
    m_listTestDs.InsertColumn(2, LoadText(IDT_COLUMN_UNIT), 150);
}

void CDlgVehicleHistory::FillVehicleInfo()
{
    // A VIN that is not listed gives empty fields, so the form still opens and shows the VIN
    // itself.
    const VehicleData vehicle = CVehicleDatabase().GetVehicle(m_strVin).value_or(VehicleData());
    GetDlgItem(IDC_HISTORY_VIN).SetWindowText(m_strVin);
    GetDlgItem(IDC_HISTORY_OWNER).SetWindowText(vehicle[VEHICLE_OWNER]);
    GetDlgItem(IDC_HISTORY_MAKE).SetWindowText(vehicle[VEHICLE_MAKE]);
    GetDlgItem(IDC_HISTORY_MODEL).SetWindowText(vehicle[VEHICLE_MODEL]);
}

void CDlgVehicleHistory::FillLastTest()
{
    const CVehicleRecordFile file(GetVehicleRecordPath(m_strVin));
    // Kept for OnPrint, which passes it on with the lists, so that the report names the test on
    // show even if a newer one has been stored.
    m_strSection = file.GetLastRecordSection();
    const TestRecord test = file.GetTestRecord(m_strSection);

    GetDlgItem(IDC_HISTORY_SYSTEM).SetWindowText(test.header[TEST_SYSTEM]);
    GetDlgItem(IDC_HISTORY_DATE).SetWindowText(test.header[TEST_DATE]);
    // The list of codes has two columns, so the third text of the row, the status, is not shown.
    for (const TestRow& row : test.troubleCodes)
        m_listTestDtc.AddRow({row[0], row[1]});
    // Name, value and unit fill the three columns in the order in which they are stored.
    for (const TestRow& row : test.dataStream)
        m_listTestDs.AddRow({row.begin(), row.end()});
}

bool CDlgVehicleHistory::HasRows() const
{
    return m_listTestDtc.GetItemCount() > 0 || m_listTestDs.GetItemCount() > 0;
}

void CDlgVehicleHistory::OnPrint()
{
    // The same test as for the button's state, so a command that arrives without rows starts no
    // report.
    if (HasRows())
        StartTestReport(MakeRecordPrintJob(m_listTestDs, m_listTestDtc, m_strVin, m_strSection), *this);
}
