/*
 * Prints reports, files, bitmaps and graphs through CReportPrinter and checks the pages that come
 * out. A test sends made-up content to the printer, takes the finished printout from the tray
 * under a name, and counts its pages and texts. Asking for exactly one occurrence catches a row
 * that is lost at a page break as well as one that is printed twice.
 */
#include "platform/Text.h"
#include "records/reports/GraphPrintout.h"
#include "records/reports/ReportPrinter.h"
#include "records/reports/TestReport.h"
#include "res/Pictures.h"
#include "tests/support/FilePrinter.h"
#include "tests/support/Installation.h"

#include <gtest/gtest.h>

namespace {

class Printing : public testing::Test
{
protected:
    // Rows are numbered from 1, and a count of 0 leaves a table with nothing but its headings.
    static ReportPrintJob Job(int codes, int values)
    {
        ReportPrintJob job{.m_streamTable = {{"Name", "Value", "Unit"}},
                           .m_dtcTable = {{"Code", "Description", "Status"}},
                           .m_strVin = "AB1",
                           .m_vehicle = {"Smith & Sons"},
                           .m_labels = LoadReportLabels()};
        for (int i = 1; i <= codes; ++i)
            job.m_dtcTable.rows.push_back({Format("P%04d", i), "Fault", "Current"});
        for (int i = 1; i <= values; ++i)
            job.m_streamTable.rows.push_back({Format("Sensor %03d", i), "12.5", "V"});
        return job;
    }

    TestInstallation installation;
    // Members are built from top to bottom, so the tray exists before FilePrinter::Open is called
    // for the printer.
    FilePrinter tray;
    CReportPrinter printer{FilePrinter::Open()};
};

TEST_F(Printing, BothTablesGoOnOverleafWithEveryRowOnce)
{
    ASSERT_TRUE(PrintTestReport(printer, Job(30, 40)));
    const Printout out = tray.Take("long-report");
    ASSERT_EQ(out.pages.size(), 3u);
    for (int i = 1; i <= 30; ++i)
        EXPECT_EQ(out.Count(Format("%d P%04d Fault\n", i, i)), 1) << i;
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(out.Count(Format("%d Sensor %03d 12.5 V\n", i, i)), 1) << i;
    for (int page = 0; page < 3; ++page)
        EXPECT_TRUE(TrimText(out.pages[page]).ends_with(Format(".%d.", page + 1))) << out.pages[page];
    EXPECT_EQ(out.Count("VIN AB1 Owner Smith & Sons"), 1);
    // Each table runs over one page break and repeats its headings there, so the three pages carry
    // four lines of headings.
    EXPECT_EQ(out.Count("No. Code Description Status"), 2);
    EXPECT_EQ(out.Count("No. Name Value Unit"), 2);
}

TEST_F(Printing, EitherTableMayBeMissing)
{
    ASSERT_TRUE(PrintTestReport(printer, Job(1, 0)));
    Printout out = tray.Take("codes-only");
    EXPECT_EQ(out.Count("P0001"), 1);
    EXPECT_EQ(out.Count("Live data:"), 0);

    ASSERT_TRUE(PrintTestReport(printer, Job(0, 1)));
    out = tray.Take("data-only");
    EXPECT_EQ(out.Count("Trouble codes:"), 0);
    EXPECT_EQ(out.Count("Sensor 001"), 1);
}

TEST_F(Printing, ARowTallerThanAPageIsCut)
{
    ReportPrintJob job = Job(0, 2);
    // Makes a cell of 101 lines. Such a row fits on no page, so it has to be cut rather than moved
    // on for ever, and the row after it must still come.
    for (int line = 0; line < 100; ++line)
        job.m_streamTable.rows[0][0] += "\nx";
    ASSERT_TRUE(PrintTestReport(printer, job));
    const Printout out = tray.Take("tall-row");
    EXPECT_EQ(out.pages.size(), 3u);
    EXPECT_EQ(out.Count("Sensor 001"), 1);
    EXPECT_EQ(out.Count("Sensor 002"), 1);
}

TEST_F(Printing, APageThatDoesNotStartIsAFailure)
{
    struct OnePagePrinter : CReportPrinter
    {
        using CReportPrinter::CReportPrinter;
        // Counts the refused attempt too: the first page starts, the second does not, and a total
        // of 2 shows that printing gives up there.
        bool StartPage() override { return ++tries == 1 && CReportPrinter::StartPage(); }
        int tries = 0;
    } jammed(FilePrinter::Open());

    EXPECT_FALSE(PrintTestReport(jammed, Job(100, 100)));
    EXPECT_EQ(jammed.tries, 2);
    EXPECT_EQ(tray.Take("jammed").pages.size(), 1u);
}

TEST_F(Printing, ATextFileIsPrintedWhole)
{
    // Too wide for one line of the page, so it has to be wrapped without losing any of the 300
    // marks.
    std::string text = std::string(300, '#') + "\r\n\r\n";
    for (int i = 0; i < 100; ++i)
        text += Format("<line %d>\r\n", i);
    ASSERT_TRUE(printer.PrintFile(installation.Write(L"notes.txt", text)));
    const Printout out = tray.Take("text-file");
    EXPECT_EQ(out.pages.size(), 2u);
    EXPECT_EQ(out.Count("#"), 300);
    EXPECT_EQ(out.Count("<line "), 100);
}

TEST_F(Printing, ABitmapAndEachGraphGetAPage)
{
    EXPECT_FALSE(printer.PrintFile(L"missing.bmp"));
    // A # and a number name a picture in the program's resources instead of a file.
    ASSERT_TRUE(printer.PrintBitmap(L"#" + std::to_wstring(IDB_MAIN_BACKGROUND)));
    EXPECT_EQ(tray.Take("bitmap").pages.size(), 1u);

    // The scale shows the least and the greatest value, 10 and 18. Idle has no values and still
    // gets its page.
    ASSERT_TRUE(PrintGraphs(printer, {{"Battery", "V", {10, 14, 12, 18, 11}}, {"Idle", "rpm"}}));
    const Printout out = tray.Take("graphs");
    EXPECT_EQ(out.pages.size(), 2u);
    for (const char* text : {"TORVEN", "Battery", "10.00", "18.00", "Idle"})
        EXPECT_EQ(out.Count(text), 1) << text;
}

} // namespace
