/*
 * Prints a list as a numbered table on a print thread, which gets the whole printout by move and
 * makes its own printer. PrintListPrintout sets the columns, starts the document and leaves the
 * page breaks to ReportPages. IntroductionWithForm builds lines that can go above the table.
 */
#include "records/reports/ListPrintout.h"

#include "platform/Text.h"
#include "records/reports/PrintThreads.h"
#include "records/reports/ReportSources.h"

ReportLines IntroductionWithForm()
{
    const ReportLabels labels = LoadReportLabels();
    const TestHeader test = DescribeLiveTest();

    ReportLines lines{{}, {}, {}, TitleLine(labels.title)};
    for (int field = 0; field < TEST_FIELD_COUNT; ++field) {
        const std::string& label = labels.test[field];
        const std::size_t colon = FindAnyOf(label, ":");
        // The label is kept up to its colon, and what follows gives way to the test's own value; a
        // label without a colon stays whole.
        lines.push_back({(colon == label.npos ? label : label.substr(0, colon + 1)) + test[field]});
    }
    lines.insert(lines.end(), {{}, {}, TitleLine("Abstract:")});
    for (const char* blank : {"VIN:________________________________________________",
                              "ID:_________________________________________________",
                              "Owner:______________________________________________",
                              "Date & Time:________________________________________"})
        lines.insert(lines.end(), {ReportLine(), ReportLine{blank}});
    lines.insert(lines.end(), 3, ReportLine());
    return lines;
}

void StartListPrintout(ListPrintout printout, const CWindow& asker)
{
    StartPrintThread(asker, [printout = std::move(printout)](const CWindow& owner) {
        if (CReportPrinter printer(owner); printer.IsReady())
            PrintListPrintout(printer, printout);
    });
}

bool PrintListPrintout(CReportPrinter& printer, const ListPrintout& printout)
{
    printer.SetColumnWidths(printout.fractions);
    if (!printer.StartDoc())
        return false;

    ReportPages pages(printer, printout.heading, printout.pageNumbers);
    // An empty list gets no page, but Finish still closes the document.
    if (!printout.list.rows.empty() && pages.NextPage()) {
        CReportPrinter::Cells header = printout.list.captions;
        header.insert(header.begin(), "No.");
        pages.LinesOut(printout.introduction);
        printer.ColumnHeaderOut(header);
        // The first fraction is the number column's, so four fractions print three texts of a row.
        pages.RowsOut(printout.list.rows, printout.fractions.size() - 1);
    }
    return pages.Finish();
}
