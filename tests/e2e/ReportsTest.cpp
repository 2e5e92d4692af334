// A customer's test, from the diagnosis to the paper.
#include "platform/Text.h"
#include "res/dialogs/CarType.h"
#include "res/dialogs/Main.h"
#include "screens/stream/DataStreamRules.h"
#include "tests/records/DialogUser.h"
#include "tests/support/FilePrinter.h"
#include "tests/support/KavroDriver.h"
#include "tests/support/PageRequests.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

namespace {

// Enough rows to need more than one printed page.
constexpr int kRows = 70;
constexpr TextId kBatteryId = 0x02000003;
constexpr char kVin[] = "LQTC125F0R0000042";

// Each row has a value of its own, from 12.01 upwards, so that it can be told apart on paper. The
// last kMeterCount values are extra: the stored list is expected to hold exactly kRows.
StreamFrame LongFrame()
{
    StreamFrame frame{{kStripItemId, "P0562 P0135"}};
    for (int row = 1; row <= kRows + kMeterCount; ++row)
        frame.push_back({kBatteryId, Format("12.%02d", row)});
    return frame;
}

void SaveForANewVehicle(KavroDriver& kavro)
{
    // This has to be in place before the save, which opens the report in the program registered
    // for .txt. The size includes the closing zero, as REG_SZ wants.
    RegSetKeyValueW(HKEY_CLASSES_ROOT, L".txt", nullptr, REG_SZ, L"txtfile", sizeof L"txtfile"); // Wine's editor
    kavro.StartScripted();
    kavro.Request(SPT_DATASTREAM_ID, StreamPayload(LongFrame()));
    kavro.ChooseMenu("Save");
    const RemoteWindow dialog = EnterNewVehicle(kVin, "Ada Brandt");
    dialog[IDC_VEHICLE_MAKE].Type("Quentara");
    dialog[IDC_VEHICLE_MODEL].Type("City 125");
    dialog[IDC_VEHICLE_ADDRESS].Type("12 Mill Lane");
    Screenshot("new-vehicle");
    dialog[IDOK].Click();
    AnswerBox("has been saved");

    const RemoteWindow viewer =
        AwaitWindow("the report", [] { return RemoteWindow(FindWindowW(L"Notepad", nullptr)); });
    // The window can appear before its title is set, so the title is waited for.
    EXPECT_TRUE(Eventually([&] { return viewer.Text().starts_with(kVin); }));
    viewer.PostMessage(WM_CLOSE);
    kavro.Stop();
    kavro.Exit();
}

TEST(Reports, ASavedTestIsFoundAndPrintedAfterARestart)
{
    const FilePrinter tray;
    KavroDriver kavro;
    SaveForANewVehicle(kavro);

    // The program has been left and is started afresh, so what follows can come only from stored
    // files.
    kavro.Launch();
    kavro.StartScreen()[IDC_START_USERS].Click();
    const RemoteWindow dialog = AwaitVehicleDialog();
    dialog[IDC_VEHICLE_VIN].Type(kVin);
    // For a number already on file, OK fetches the vehicle instead of saving a new one.
    dialog[IDOK].Click();
    dialog[IDC_VEHICLE_OWNER].AwaitText("Ada Brandt");
    Screenshot("known-vehicle");

    dialog[IDC_VEHICLE_PREVIOUS].Click();
    const RemoteWindow history = AwaitHistoryDialog();
    EXPECT_EQ(history[IDC_HISTORY_MODEL].Text(), "City 125");
    EXPECT_EQ(history[IDC_HISTORY_CODES].Cell(0, 1), "P0562 P0135");
    EXPECT_EQ(history[IDC_HISTORY_DATA].RowCount(), kRows);
    Screenshot("history");

    history[IDC_HISTORY_PRINT].Click();
    FilePrinter::AwaitPrintDialog()[IDOK].Click();
    const Printout out = tray.Take("stored-test");
    EXPECT_GT(out.pages.size(), 1u);
    EXPECT_EQ(out.Count("Ada Brandt"), 1);
    EXPECT_EQ(out.Count("P0562 P0135"), 1);
    for (int row = 1; row <= kRows; ++row)
        EXPECT_EQ(out.Count(Format("%d Battery voltage 12.%02d V", row, row)), 1) << row;

    // The print dialog is modal to the window that asked for it, though it belongs to a thread of its own.
    history[IDC_HISTORY_PRINT].Click();
    const RemoteWindow print = FilePrinter::AwaitPrintDialog();
    EXPECT_FALSE(history[IDCANCEL].IsUsable());
    print[IDCANCEL].Click();
    // The history window takes clicks again only after the print dialog has gone.
    print.AwaitHidden();
    history[IDCANCEL].Click();
    dialog[IDCANCEL].Click();
    kavro.Exit();
}

} // namespace
