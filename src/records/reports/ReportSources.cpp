/*
 * Gathers what a report prints into a ReportPrintJob: copies of list controls, label texts, the
 * test header and the vehicle's data. The jobs for a live test, a record and given lines differ in
 * where the test header comes from and share MakeJob for the rest. Making one reads controls, so
 * it belongs on the user-interface thread; the finished job can go to a print thread.
 */
#include "records/reports/ReportSources.h"

#include "document/VelmiraDoc.h"
#include "foundation/library/TextLookup.h"
#include "platform/ListControls.h"
#include "platform/LocalTime.h"
#include "platform/Text.h"
#include "records/vehicles/VehicleDatabase.h"
#include "records/vehicles/VehicleLabels.h"
#include "records/vehicles/VehicleRecordFile.h"

#include <algorithm>

namespace {

ReportPrintJob MakeJob(const CListCtrl& stream, const CListCtrl& codes, const std::string& vin, const TestHeader& test)
{
    ReportPrintJob job{.m_streamTable = CopyList(stream),
                       .m_dtcTable = CopyList(codes),
                       .m_test = test,
                       .m_labels = LoadReportLabels()};
    // Fills the VIN and the vehicle, which are left out above.
    SetJobVehicle(job, vin);
    return job;
}

} // namespace

ReportListCopy CopyList(const CListCtrl& list)
{
    constexpr std::size_t kCaptionLimit = 127;
    constexpr std::size_t kCellLimit = 259;

    ReportListCopy copy;
    for (int column = 0; column < list.GetColumnCount(); ++column)
        copy.captions.push_back(CutText(list.GetColumnTitle(column), kCaptionLimit));

    // A list without columns, such as a menu, still has its first text.
    const int columns = std::clamp<int>(list.GetColumnCount(), 1, std::tuple_size_v<TestRow>);
    // Cells past the list's own columns stay empty: a list of two columns fills two of a row's
    // three texts.
    copy.rows.resize(list.GetItemCount());
    for (int row = 0; row < std::ssize(copy.rows); ++row) {
        for (int column = 0; column < columns; ++column)
            copy.rows[row][column] = CutText(list.GetItemText(row, column), kCellLimit);
    }
    return copy;
}

ReportLabels LoadReportLabels()
{
    const TextLibHandle library = SearchIdOpenFile(g_szSkinLib.Get());
    // A text that is not found becomes empty, so the report loses a label but is still made.
    const auto text = [&](TextId id) { return GetTextFromStream(id, library).value_or(""); };

    ReportLabels labels{.title = text(IDT_REPORT_TITLE),
                        .vin = text(IDT_VEHICLE_VIN),
                        .vehicleSection = text(IDT_VEHICLE_SECTION),
                        .troubleCodeSection = text(IDT_TROUBLE_CODE_SECTION),
                        .dataStreamSection = text(IDT_DATA_STREAM_SECTION),
                        .numberColumn = text(IDT_COLUMN_NUMBER)};
    // A title of nothing but blanks is erased whole, as the count is then npos.
    labels.title.erase(0, labels.title.find_first_not_of(" \t\r\n"));
    // Labels and header fields are paired by index, so kTestLabels must keep the order that
    // DescribeLiveTest uses.
    std::ranges::transform(kTestLabels, labels.test.begin(), text);
    std::ranges::transform(kVehicleLabels, labels.vehicle.begin(), text);
    return labels;
}

TestHeader DescribeLiveTest()
{
    return {kDeviceName,
            kDeviceVersion,
            g_pDoc->m_szVehicleName,
            g_pDoc->m_boxInfo.serialNumber,
            g_pDoc->GetMenuPathText(),
            DottedDateTime(LocalTime())};
}

void SetJobVehicle(ReportPrintJob& job, const std::string& vin)
{
    job.m_strVin = vin;
    // A VIN without an entry in the database gives blank vehicle data, while the VIN itself stays
    // in the job.
    job.m_vehicle = CVehicleDatabase().GetVehicle(vin).value_or(VehicleData());
}

ReportPrintJob MakeLivePrintJob(const CListCtrl& stream, const CListCtrl& codes, const std::string& vin)
{
    return MakeJob(stream, codes, vin, DescribeLiveTest());
}

ReportPrintJob MakeRecordPrintJob(const CListCtrl& stream, const CListCtrl& codes, const std::string& vin,
                                  std::string_view section)
{
    // The header comes from the stored section, not from the test that is running now.
    return MakeJob(stream, codes, vin, CVehicleRecordFile(GetVehicleRecordPath(vin)).GetTestRecord(section).header);
}

ReportPrintJob MakePrintJob(const CListCtrl& stream, const CListCtrl& codes, const TestHeader& lines)
{
    ReportPrintJob job = MakeJob(stream, codes, {}, lines);
    // With empty labels, HeaderLine returns the given lines as they are.
    job.m_labels.test = {};
    return job;
}
