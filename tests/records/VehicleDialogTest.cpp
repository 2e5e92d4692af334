/*
 * Works the vehicle dialogs through their controls, as a user would, and then checks the current
 * VIN and the database. While the fixture's thread waits inside the dialog, the test types, clicks
 * and answers boxes from its own. EndedWithOk waits for that thread to finish before it reads the
 * result.
 */
#include "platform/Worker.h"
#include "records/vehicles/CurrentVin.h"
#include "records/vehicles/DlgBasicInfo.h"
#include "records/vehicles/DlgVehicleInfo.h"
#include "records/vehicles/VehicleRecordFile.h"
#include "tests/records/DialogUser.h"
#include "tests/support/Installation.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

namespace {

// The dialog runs on a thread of its own, as it does for a printout.
class VehicleDialog : public testing::Test
{
protected:
    VehicleDialog()
    {
        // The current VIN is shared by the whole program, and one left by another test would keep
        // EnsureCurrentVin from asking.
        SetCurrentVin("");
        MakeFolders(installation / L"Car\\User");
        database.AddVehicle("AB1", {"Ada", "Quentara"});
    }

    RemoteWindow Open(bool currentVinMode = false)
    {
        m_thread.Start([this, currentVinMode](const std::stop_token& stop) {
            // Ends a dialog that a test leaves open, as the one about the history does.
            const QuitOnStop quit(stop);
            m_accepted = currentVinMode ? CDlgVehicleInfo(true).DoModal() == IDOK : EnsureCurrentVin();
        });
        return AwaitVehicleDialog();
    }

    bool EndedWithOk()
    {
        EXPECT_TRUE(Eventually([this] { return !m_thread.IsRunning(); }));
        return m_accepted;
    }

    static void Replace(const RemoteWindow& edit, const std::string& text)
    {
        // Selects the whole text, so that typing replaces it.
        edit.SendMessage(EM_SETSEL, 0, -1);
        edit.Type(text);
    }

    TestInstallation installation;
    CVehicleDatabase database;

private:
    std::atomic<bool> m_accepted = false;
    // Declared last and so destroyed first, while the installation and the flag that its thread
    // uses still exist.
    Worker m_thread;
};

TEST_F(VehicleDialog, ANewVehicleIsConfirmedFilledInAndAdded)
{
    const RemoteWindow dialog = Open();
    // Escape must not close this dialog, since all that follows goes on in it.
    dialog[IDC_VEHICLE_VIN].PostMessage(WM_KEYDOWN, VK_ESCAPE);
    // The tests of this VIN would go into Vehicles.dat, which is the database itself.
    dialog[IDC_VEHICLE_VIN].Type("vehicles");
    dialog[IDOK].Click();
    AnswerBox("cannot be used");
    Replace(dialog[IDC_VEHICLE_VIN], "123456789012345678");
    dialog[IDOK].Click();
    // The box names only 17 of the 18 digits typed. Its second button declines, and the VIN can be
    // typed again.
    AnswerBox("12345678901234567:", IDC_TEXT_SECOND);

    dialog[IDC_VEHICLE_VIN].SendMessage(EM_SETSEL, 0, -1);
    // The blanks around both texts are dropped, as the values read back at the end show.
    EnterNewVehicle(" CD2 ", " Bo ");
    dialog[IDC_VEHICLE_ADDRESS].Type(std::string(262, 'a'));
    // The field stops at 259 characters, the length to which the database cuts a value that it
    // reads.
    EXPECT_EQ(dialog[IDC_VEHICLE_ADDRESS].GetWideText().size(), 259u);
    EXPECT_FALSE(HasCurrentVin());
    dialog[IDOK].Click();
    EXPECT_TRUE(EndedWithOk());
    EXPECT_EQ(GetCurrentVin(), "CD2");
    EXPECT_EQ(database.GetVehicle("CD2"), (VehicleData{"Bo", "", "", std::string(259, 'a')}));
}

TEST_F(VehicleDialog, AKnownVehicleIsShownAndCorrected)
{
    const RemoteWindow dialog = Open();
    dialog[IDC_VEHICLE_VIN].Type("ab1");
    dialog[IDOK].Click();
    dialog[IDC_VEHICLE_MAKE].AwaitText("Quentara");
    EXPECT_EQ(GetCurrentVin(), "ab1");

    dialog[IDC_VEHICLE_MODEL].Type("City");
    {
        // While this handle is open, others may read the file but not write it. The save must fail
        // with a box and leave the dialog open for another try.
        const KernelHandle lock = OwnFileHandle(CreateFileW(GetVehicleDatabasePath().c_str(), GENERIC_READ,
                                                            FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        dialog[IDOK].Click();
        AnswerBox("could not be saved");
    }
    dialog[IDOK].Click();
    AnswerBox("has been updated");

    // Differs from the stored owner in case only, which does not count as a change: no box
    // follows, and Ada stays on file.
    Replace(dialog[IDC_VEHICLE_OWNER], "ADA");
    dialog[IDOK].Click();
    EXPECT_TRUE(EndedWithOk());
    EXPECT_EQ(database.GetVehicle("AB1"), (VehicleData{"Ada", "Quentara", "City"}));
}

TEST_F(VehicleDialog, AVehicleWithoutAnOwnerCanBeConfirmed)
{
    database.AddVehicle("CD2", {"", "Quentara"});
    const RemoteWindow dialog = Open();
    dialog[IDC_VEHICLE_VIN].Type("CD2");
    dialog[IDOK].Click();
    // The owner is empty here, so it is the make that shows when the vehicle has been found.
    dialog[IDC_VEHICLE_MAKE].AwaitText("Quentara");
    dialog[IDOK].Click();
    EXPECT_TRUE(EndedWithOk());
}

TEST_F(VehicleDialog, TheHistoryShowsTheLastTestOnly)
{
    SetCurrentVin("AB1");
    const RemoteWindow dialog = Open(true);
    EXPECT_EQ(dialog[IDC_VEHICLE_OWNER].Text(), "Ada");
    dialog[IDC_VEHICLE_PREVIOUS].Click();
    RemoteWindow history = AwaitHistoryDialog();
    EXPECT_FALSE(history[IDC_HISTORY_PRINT].IsWindowEnabled());
    history[IDCANCEL].Click();
    history.AwaitHidden();

    SaveTestRecord("AB1", {.dataStream = {{"Old", "1", "V"}}});
    // This last test has codes but no values, so any row in the list of data would have come from
    // the older one.
    SaveTestRecord("AB1", {{"", "", "", "", "Engine", "2026.1.2 3:4:5"}, {{"P1", "First", "x"}, {"", "Second"}}});
    dialog[IDC_VEHICLE_PREVIOUS].Click();
    history = AwaitHistoryDialog();
    EXPECT_EQ(history[IDC_HISTORY_DATE].Text(), "2026.1.2 3:4:5");
    EXPECT_EQ(history[IDC_HISTORY_CODES].Column(0), (std::vector<std::string>{"P1", ""}));
    EXPECT_EQ(history[IDC_HISTORY_DATA].RowCount(), 0);
    EXPECT_TRUE(history[IDC_HISTORY_PRINT].IsWindowEnabled());
}

TEST(BasicInfo, OpensFromItsTemplate)
{
    CDlgBasicInfo dialog;
    // Queued first, as DoModal holds this thread until the dialog ends.
    Later([&] { dialog.SendMessage(WM_COMMAND, IDOK); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

} // namespace
