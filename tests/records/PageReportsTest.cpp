// Saving and printing from the diagnosis pages.
#include "platform/Worker.h"
#include "records/reports/PrintThreads.h"
#include "records/reports/ReportPrinter.h"
#include "records/reports/TestReport.h"
#include "records/vehicles/CurrentVin.h"
#include "records/vehicles/VehicleDatabase.h"
#include "records/vehicles/VehicleRecordFile.h"
#include "screens/activetest/ItemActiveTest.h"
#include "screens/menu/ItemMenu.h"
#include "screens/stream/DataStreamRules.h"
#include "screens/stream/ItemDataStream.h"
#include "tests/records/DialogUser.h"
#include "tests/screens/PageTest.h"
#include "tests/support/FilePrinter.h"

#include <cstring>

namespace {

// Starts each test with the vehicle AB1 of Ada on file and current. Requests fill a page, a click
// or a direct call saves or prints it, and the result is read back from the save folder or from
// the tray.
class PageReports : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        MakeFolders(installation / L"Car\\User");
        CVehicleDatabase().AddVehicle("AB1", {"Ada"});
        SetCurrentVin("AB1");
    }

    void TearDown() override
    {
        // Print threads may still have a dialog open over the page's window, so they end before
        // the base class cleans up.
        StopPrintThreads();
        PageTest::TearDown();
    }

    // Only item 1 comes out as a row of values, Battery with the unit V. The text of kStripItemId
    // is reported among the trouble codes.
    void SendValues(const std::string& battery = "12.5")
    {
        Request(SPT_DATASTREAM_ID, StreamPayload({{1, battery}, {kStripItemId, "P0562"}, {4, "0"}, {5, "0"}}));
    }

    void SendCode()
    {
        // The zero byte parts the code from its description, and the s suffix keeps the literal
        // from ending there.
        WriteLibrary(L"TCODE", {{1, "P0001\0Fuel low"s}});
        WriteLibrary(L"TCODES", {{1, "Current"}});
        Request(SPT_TROUBLE_CODE_ID, ByteWriter().U16BE(1).U32BE(1).U32BE(1).Text("").Text("").Data());
    }

    // The click returns only when its dialogs have been answered.
    void Save(const std::function<void()>& answer = [] {})
    {
        Worker user;
        // Has to be on another thread and started before the click, which blocks this one.
        user.Start([&](const std::stop_token&) { answer(); });
        Click(IDC_MAIN_MENU1);
    }

    std::string SavedFile(const Path& pattern) const
    {
        const Path folder = L"car\\Save\\QUENTARA\\";
        const std::vector<FolderEntry> files = FindFiles(installation / folder + pattern);
        // No match gives an empty string, by which a test can tell that nothing was saved.
        return files.empty() ? "" : installation.Read(folder + files[0].name);
    }

    Printout Accept(const std::string& name) const
    {
        FilePrinter::AwaitPrintDialog()[IDOK].Click();
        return tray.Take(name);
    }

    FilePrinter tray;
};

TEST_F(PageReports, TheSheetIsSavedOrItsFailureReported)
{
    SendCode();
    // A file with the folder's name keeps the folder from being created.
    const Path obstacle = installation.Write(L"car\\Save\\QUENTARA", "");
    Save([] { AnswerBox("No Save Folder!"); });
    RemoveFile(obstacle);
    Save();
    // Each line is 80 bytes before its line end, filled up with zero bytes: the heading has 17 and
    // gets 63, the row has 15 and gets 65.
    EXPECT_EQ(SavedFile(L"TCode_??????????????.xls"),
              " DTC\tDescription\t" + std::string(63, '\0') + "\r\nP0001\tFuel low\t" + std::string(65, '\0') + "\r\n");
}

// A further box, such as one that says "saved", would stay unanswered.
TEST_F(PageReports, ATestCountsAsSavedOnlyWithItsRecordAndItsFile)
{
    SendValues();
    const CVehicleRecordFile history(GetVehicleRecordPath("AB1"));
    // Without a current VIN the click asks for the vehicle first, and cancelling there must leave
    // neither a record nor a file.
    SetCurrentVin("");
    Save([] { AwaitVehicleDialog()[IDCANCEL].Click(); });
    EXPECT_EQ(history.GetRecordNum(), 0);
    EXPECT_EQ(SavedFile(L"*"), "");

    SetCurrentVin("AB1");
    const Path obstacle = installation.Write(L"car\\Save\\QUENTARA", "");
    Save([] { AnswerBox("No Save Folder!"); });
    // The record is there although the report could not be written.
    EXPECT_EQ(history.GetLastTestRecord().dataStream, (std::vector<TestRow>{{"Battery", "12.5", "V"}}));

    RemoveFile(obstacle);
    // Now the other way round: with these bytes in the record file the test cannot be added, yet
    // the report is written.
    installation.Write(L"Car\\User\\AB1.dat", "\xFF\xFE");
    Save([] { AnswerBox("could not be added"); });
    const std::string report = SavedFile(L"AB1_??????????????.txt");
    // The blanks pin the columns: P0562 comes after 20 bytes, and the value of Battery starts 50
    // bytes after its name does.
    for (const std::string& text :
         {"VIN:AB1\r\nOwner:Ada\r\n"s, PadText("", 20) + "P0562", PadText("Battery", 50) + "12.5"})
        EXPECT_NE(report.find(text), report.npos) << text;
}

TEST_F(PageReports, TheReportShowsThePageAtTheClickAndTheVehicleEnteredSince)
{
    SetCurrentVin("");
    SendValues();
    Click(IDC_MAIN_MENU2);
    // Arrives while the vehicle is still being asked for. The printout has to show the 12.5 of the
    // click, not this 99.9.
    SendValues("99.9");
    EnterNewVehicle("CD2", "Bo")[IDOK].Click();
    const Printout out = Accept("live-report");
    for (const char* text : {"VIN CD2 Owner Bo", "1 P0562", "1 Battery 12.5 V", "Test device: KAVRO"})
        EXPECT_EQ(out.Count(text), 1) << text;
}

TEST_F(PageReports, AJobOfGivenLinesPrintsThemAsTheyAreAndNoVehicle)
{
    SendValues();
    // With lines of its own the job takes neither VIN nor vehicle, although AB1 is current.
    const TestHeader lines{"Bench 7", "Rev. B", "City 125", "SN 0042", "Engine / Idle", "Monday"};
    const ReportPrintJob job = MakePrintJob(Values(), Codes(), lines);
    EXPECT_EQ(job.m_strVin, "");
    EXPECT_EQ(job.m_vehicle, VehicleData());

    CReportPrinter printer(FilePrinter::Open());
    ASSERT_TRUE(PrintTestReport(printer, job));
    const Printout out = tray.Take("given-lines");
    for (const char* text :
         {"Bench 7\nRev. B\nCity 125\nSN 0042\nEngine / Idle\nMonday\n", "1 P0562", "1 Battery 12.5 V"})
        EXPECT_EQ(out.Count(text), 1) << text << " in " << testing::PrintToString(out.pages);
    for (const char* text : {"Test device", "KAVRO\nV22.0", "AB1", "Ada"})
        EXPECT_EQ(out.Count(text), 0) << text;
}

// It is on a thread of its own, but cannot fall behind the window that asked or leave that one to be used meanwhile.
TEST_F(PageReports, ThePrintDialogIsModalToTheWindowThatAsked)
{
    SendValues();
    // Opens the graph, which is the second window to ask.
    ClickRow(Values(), 0, LVIR_ICON);
    const std::tuple<std::function<void()>, const CWindow*, const char*> askers[] = {
        {[this] { Click(IDC_MAIN_MENU2); }, window.get(), "print-over-main"},
        {[this] { Graph().PrintDrawnRows(); }, &Graph(), "print-over-graph"},
    };
    for (const auto& [ask, asker, shot] : askers) {
        ask();
        const RemoteWindow dialog = FilePrinter::AwaitPrintDialog();
        Screenshot(shot);
        // The asking window belongs to this thread and the dialog to a print thread, so ownership
        // and disabling have to work across the two.
        EXPECT_EQ(GetWindow(dialog.Handle(), GW_OWNER), asker->Handle());
        EXPECT_FALSE(asker->IsWindowEnabled());
        dialog[IDCANCEL].Click();
        dialog.AwaitHidden();
        // The other thread enables the window, so this may not have happened yet when the dialog
        // is seen to be hidden.
        EXPECT_TRUE(Eventually([&] { return asker->IsWindowEnabled(); }));
    }
}

TEST_F(PageReports, ThePrintThreadsEndWithTheProgramWhileTheyAsk)
{
    SendValues();
    Click(IDC_MAIN_MENU2);
    FilePrinter::AwaitPrintDialog();
    // Without a VIN the second job stops at the question for the vehicle. One thread then waits in
    // each kind of dialog when they are told to stop.
    SetCurrentVin("");
    Click(IDC_MAIN_MENU2);
    const RemoteWindow question = AwaitVehicleDialog();
    StopPrintThreads();
    EXPECT_FALSE(question.IsWindowVisible());
    EXPECT_FALSE(FilePrinter::FindPrintDialog().HasWindow());
}

TEST_F(PageReports, EveryListHasItsPrintout)
{
    // Confirms a print dialog, so the printing must have been started before the call.
    const auto expect = [this](const char* name, const Texts& texts) {
        const Printout out = Accept(name);
        for (const std::string& text : texts)
            EXPECT_EQ(out.Count(text), 1) << text << " in " << testing::PrintToString(out.pages);
    };

    SendCode();
    std::strcpy(g_pDoc->m_boxInfo.serialNumber, "123456789012");
    Click(IDC_MAIN_MENU2);
    // The page moves on to values before the dialog is confirmed, but the printout must still hold
    // the codes.
    SendValues();
    expect("codes",
           {"Serial number:123456789012", "Date & Time:_", "No. DTC Description Status", "1 P0001 Fuel low Current"});

    // This list is printed by a direct call instead of a click, as are the ones below.
    static_cast<CItemDataStream*>(window->m_pItemDataStream)->PrintDataStreamList();
    expect("values", {"Abstract:", "No. Name Value Unit", "1 Battery 12.5 V", ".1."});

    SendValues();
    ClickRow(Values(), 0, LVIR_ICON);
    Graph().PrintDrawnRows();
    expect("graph", {"TORVEN", "Battery"});

    Request(SPT_ACTIVE_TEST, ActiveTestPayload({1}, {{2, "80"}}));
    static_cast<CItemActiveTest*>(window->m_pItemActiveTest)->PrintList();
    expect("active-test", {"TORVEN", "Diagnosis report", "1 Coolant 80 C"});

    RequestMenu({1, 2});
    window->m_pItemMenu->GetListCtrl()->AddRow({"First entry"});
    static_cast<CItemMenu*>(window->m_pItemMenu)->PrintMenu();
    // The menu sets its page number with blanks, unlike the .1. under the values.
    expect("menu", {"1 First entry", ". 1 ."});
}

} // namespace
