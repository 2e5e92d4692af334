// The data-stream page: saving the test and printing it.
#include "app/main/VelmiraDlg.h"
#include "records/reports/ListPrintout.h"
#include "records/reports/ReportText.h"
#include "records/reports/TestReport.h"
#include "records/vehicles/CurrentVin.h"
#include "records/vehicles/DlgVehicleInfo.h"
#include "records/vehicles/VehicleRecordFile.h"
#include "screens/dtc/ItemDtc.h"
#include "screens/SavedReports.h"
#include "screens/stream/ItemDataStream.h"
#include "ui/textwindow/MessageBoxes.h"

#include <shellapi.h>

namespace {

bool StoreTestRecord(const ReportPrintJob& job)
{
    const bool stored = SaveTestRecord(job.m_strVin, {job.m_test, job.m_dtcTable.rows, job.m_streamTable.rows});
    if (!stored)
        MessageBoxById(nullptr, IDT_TEST_NOT_STORED);
    return stored;
}

void SaveDataStreamReport(ReportPrintJob job, std::string_view dtcTable)
{
    if (!EnsureCurrentVin())
        return;
    SetJobVehicle(job, GetCurrentVin());

    const bool stored = StoreTestRecord(job);
    const std::optional<Path> file = SaveReportFile(
        job.m_strVin + "_", ".txt", FormatDataStreamReport(job, dtcTable, LoadText(IDT_DATA_STREAM_TITLE)));
    if (stored && file)
        MessageBoxById(nullptr, IDT_TEST_SAVED);
    if (file)
        ShellExecuteW(nullptr, L"open", file->c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace

// What is saved is the page at the click, though frames go on arriving while the user enters the vehicle.
void CItemDataStream::OnSave() const
{
    const CListCtrl& codes = m_pOwner->GetDtcList();
    const auto& codeItem = static_cast<const CItemDtc&>(*m_pOwner->m_pItemDtc);
    SaveDataStreamReport(MakeLivePrintJob(*m_pList, codes, {}),
                         codes.GetItemCount() > 0 ? codeItem.WriteDtcTable(20, 60) : "");
}

void CItemDataStream::PrintReport() const
{
    StartTestReport(MakeLivePrintJob(*m_pList, m_pOwner->GetDtcList(), GetCurrentVin()), *m_pOwner);
}

void CItemDataStream::PrintDataStreamList() const
{
    StartListPrintout({.fractions = {std::begin(kDataStreamColumns), std::end(kDataStreamColumns)},
                       .list = CopyList(*m_pList),
                       .introduction = IntroductionWithForm()},
                      *m_pOwner);
}
