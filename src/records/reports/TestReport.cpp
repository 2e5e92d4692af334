/*
 * Prints a test report on a thread of its own, from a job that holds copies of the data.
 * StartTestReport hands the job over, PrintReportThread settles the vehicle and the printer, and
 * PrintTestReport puts out the sections in order. CReportPrinter and ReportPages work on the same
 * document, so the order of calls is the order on paper, and each table sets its column widths
 * before its rows.
 */
#include "records/reports/TestReport.h"

#include "records/reports/PrintThreads.h"
#include "records/reports/ReportPages.h"
#include "records/vehicles/CurrentVin.h"
#include "records/vehicles/DlgVehicleInfo.h"

namespace {

CReportPrinter::Cells NumberedHeader(const ReportPrintJob& job, const ReportListCopy& list, std::size_t columns)
{
    CReportPrinter::Cells header{job.m_labels.numberColumn};
    for (std::size_t column = 0; column < columns; ++column)
        header.push_back(list.Caption(column));
    return header;
}

void TestOut(ReportPages& pages, const ReportPrintJob& job)
{
    ReportLines lines{{}, TitleLine(job.m_labels.title)};
    for (int field = 0; field < TEST_FIELD_COUNT; ++field)
        lines.push_back({job.HeaderLine(field)});
    lines.insert(lines.end(), 2, ReportLine());
    pages.LinesOut(lines);
}

void VehicleOut(CReportPrinter& printer, ReportPages& pages, const ReportPrintJob& job)
{
    constexpr float kColumns[] = {1.f / 8, 3.f / 8, 1.f / 8, 3.f / 8};
    printer.TitleOut(job.m_labels.vehicleSection + ":");
    printer.SetColumnWidths(kColumns);

    // Label and value pairs collect here until two of them fill the four columns. Only full rows
    // are printed, so the VIN and the vehicle fields together must make an even number of pairs.
    CReportPrinter::Cells row{job.m_labels.vin, job.m_strVin};
    for (int field = 0; field < VEHICLE_FIELD_COUNT; ++field) {
        row.insert(row.end(), {job.m_labels.vehicle[field], job.m_vehicle[field]});
        if (row.size() == std::size(kColumns))
            printer.RowOut(std::exchange(row, {}));
    }
    printer.LineOut(15);
    pages.LinesOut(ReportLines(2));
}

bool TroubleCodesOut(CReportPrinter& printer, ReportPages& pages, const ReportPrintJob& job)
{
    constexpr std::size_t kTexts = 2; // the list's further columns get only their captions
    constexpr std::size_t kDescription = 2;
    const std::size_t columns = std::max(job.m_dtcTable.captions.size(), kTexts);
    std::vector fractions{1.f / 12, 1.f / 6, 3.f / 4};
    // One width is needed for the number column and one for each caption. Every further column
    // takes a sixth of what the description still has, so the sum stays 1: with three captions,
    // 3/4 becomes 5/8 and the new column gets 1/8.
    while (fractions.size() <= columns) {
        const float taken = fractions[kDescription] / 6;
        fractions[kDescription] -= taken;
        fractions.push_back(taken);
    }

    const CReportPrinter::Cells header = NumberedHeader(job, job.m_dtcTable, columns);
    printer.SetColumnWidths(fractions);
    printer.TitleOut(job.m_labels.troubleCodeSection + ":");
    printer.ColumnHeaderOut(header);
    if (!pages.RowsOut(job.m_dtcTable.rows, kTexts, header))
        return false;
    printer.LineOut(45);
    return true;
}

void DataStreamOut(CReportPrinter& printer, ReportPages& pages, const ReportPrintJob& job)
{
    constexpr std::size_t kTexts = std::size(kDataStreamColumns) - 1;
    const CReportPrinter::Cells header = NumberedHeader(job, job.m_streamTable, kTexts);
    printer.SetColumnWidths(kDataStreamColumns);
    printer.TitleOut(job.m_labels.dataStreamSection + ":");
    printer.ColumnHeaderOut(header);
    pages.RowsOut(job.m_streamTable.rows, kTexts, header);
}

} // namespace

void StartTestReport(ReportPrintJob job, const CWindow& asker)
{
    // The closure owns the job, so the caller's lists may change or vanish meanwhile.
    // PrintReportThread takes its job by value and can fill in the vehicle without touching the
    // one held here.
    StartPrintThread(asker, [job = std::move(job)](const CWindow& owner) { PrintReportThread(job, owner); });
}

bool PrintReportThread(ReportPrintJob job, const CWindow& asker)
{
    if (!EnsureCurrentVin())
        return false;
    // A job that already names a vehicle, such as that of a stored record, keeps it.
    if (job.m_strVin.empty())
        SetJobVehicle(job, GetCurrentVin());
    CReportPrinter printer(asker);
    return printer.IsReady() && PrintTestReport(printer, job);
}

bool PrintTestReport(CReportPrinter& printer, const ReportPrintJob& job)
{
    if (!printer.StartDoc())
        return false;

    const bool hasCodes = !job.m_dtcTable.rows.empty();
    const bool hasData = !job.m_streamTable.rows.empty();
    ReportPages pages(printer, DeviceHeading());
    // Without any rows no page is begun, but Finish still runs, as it must on every path after
    // StartDoc. Its result alone decides the outcome.
    if ((hasCodes || hasData) && pages.NextPage()) {
        TestOut(pages, job);
        VehicleOut(printer, pages, job);
        // Codes that could not be put out completely end the report; a job without codes goes
        // straight on to the data stream.
        if ((!hasCodes || TroubleCodesOut(printer, pages, job)) && hasData)
            DataStreamOut(printer, pages, job);
    }
    return pages.Finish();
}
