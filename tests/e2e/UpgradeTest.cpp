/*
 * Drives the running program through upgrades from a test server and checks what is left on disk
 * and in the simulated box. The fixture publishes a complete release 1.1 built from the installed
 * 1.0 files, and each test then adjusts the server, starts the program and logs in. One test
 * accepts the offered upgrade and restarts, one sends firmware to the box, and one breaks the
 * transfer and then kills the program. Server settings that concern the start have to be made
 * before Launch.
 */
#include "foundation/paths/ProgramPaths.h"
#include "platform/Text.h"
#include "res/dialogs/CarType.h"
#include "res/dialogs/Main.h"
#include "res/dialogs/NetUpgrade.h"
#include "res/dialogs/TextWindow.h"
#include "tests/support/KavroDriver.h"
#include "tests/support/UpgradeServer.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

namespace {

// The release is version 1.1: a new program file, and the scooter under the next number.
class Upgrade : public testing::Test
{
protected:
    Upgrade()
    {
        settings.SetInt(kSettings, "major", 1);
        // The same port number as the simulated box below. Two tests read it back to show that an
        // upgrade keeps the user's settings.
        settings.SetInt(kSettings, "ComPort", 3);
        server.PublishVersion(1, 1);
        server.Publish(L"program\\Kavro.exe", newProgram);
        // The new version folder gets the same files with the same contents, so only the folder's
        // name tells the versions apart.
        for (const FolderEntry& file : FindFiles(kavro.VersionFolder() + L"\\*"))
            server.Publish(L"program\\" + newVersion + file.name, files.Read(oldVersion + file.name));
    }

    // Recognises the dialog by two of its controls and fills in the account that the server was
    // given. Nothing is started yet: the caller still has to click OK.
    RemoteWindow LogIn() const
    {
        const RemoteWindow dialog = AwaitDialog({IDC_UPGRADE_PASSWORD, IDC_UPGRADE_PROGRESS});
        dialog[IDC_UPGRADE_USER].Type("anna");
        dialog[IDC_UPGRADE_PASSWORD].Type("s3cret");
        return dialog;
    }

    RemoteWindow OpenWithoutOffer(int button)
    {
        // Set before the launch, so that the start screen can be used without an upgrade offer in
        // the way.
        server.Set("version=1.00");
        kavro.Launch();
        kavro.StartScreen()[button].Click();
        return LogIn();
    }

    // A usable first menu entry is taken as proof that the installed version folder can still
    // diagnose.
    void ExpectDiagnosis() const
    {
        kavro.StartScreen()[IDC_START_VERSION1].Click();
        EXPECT_TRUE(Eventually([this] { return kavro.Main()[IDC_MAIN_MENU1].IsUsable(); })) << "no menu came";
    }

    UpgradeServer server{{"user=anna", "password=s3cret"}};
    const SimulatedBox box{3};
    KavroDriver kavro;
    // The members below are built from this reference, so kavro has to be declared before them,
    // and their order matters.
    const TestInstallation& files = kavro.installation;
    const Profile settings{files / L"Config\\Config.ini"};
    const Path oldVersion = L"Car\\Motor\\QUENTARA\\V1.0\\";
    const Path newVersion = L"Car\\Motor\\QUENTARA\\V1.1\\";
    // Bytes appended to an executable do not stop Windows from running it, so this is a working
    // program that can still be told from the old one.
    const std::string newProgram = files.Read(L"Kavro.exe") + "next version";
};

TEST_F(Upgrade, IsOfferedInstalledAndRunningAfterARestart)
{
    // This file is current, so it must not be fetched.
    const Path current = server.Publish(L"program\\notes.txt", "theirs");
    // Both copies get the same write time but different contents. If the server's copy were
    // fetched after all, the file would read "theirs" instead of "ours".
    for (const Path& file : {current, files.Write(L"notes.txt", "ours")})
        File(file, File::Mode::ReadWrite).SetWriteTime({0, 0x01D00000});

    kavro.Launch();
    const RemoteWindow offer = kavro.TextBox("newer version");
    Screenshot("upgrade-offer");
    offer[IDC_TEXT_FIRST].Click();
    const RemoteWindow dialog = LogIn();
    dialog[IDOK].Click();
    kavro.TextBox("start it again")[IDC_TEXT_FIRST].Click();
    dialog[IDC_UPGRADE_STATUS].AwaitText("Program upgrade... ...Done");
    Screenshot("upgrade-done");
    dialog[IDCANCEL].Click();
    EXPECT_TRUE(server.WasAsked("/package-3.zip"));
    EXPECT_EQ(files.Read(L"notes.txt"), "ours");
    EXPECT_TRUE(IsMissing(files / oldVersion));

    // The start screen has taken note of the new folder.
    ExpectDiagnosis();
    kavro.Stop();
    kavro.Exit();

    // The first run went on in the old process; only this launch runs the program file that was
    // installed.
    kavro.Launch();
    kavro.StartScreen();
    // Compared inside EXPECT_TRUE so that a failure does not print two whole program files.
    EXPECT_TRUE(files.Read(L"Kavro.exe") == newProgram);
    EXPECT_TRUE(kavro.StartScreen()[IDC_START_VERSION_LABEL].Text().starts_with("V1.1"));
    // The defaults 0 and -1 differ from the expected values, so a lost entry fails the test as
    // surely as a wrong one.
    EXPECT_EQ(settings.GetInt(kSettings, "ComPort", 0), 3);
    EXPECT_EQ(settings.GetInt(kSettings, "Language", -1), LANGUAGE_EN);
    ExpectDiagnosis();

    // The password typed in LogIn must not have been written to a file directly in either folder.
    for (const Path& folder : {Path(L"log\\"), Path(L"Config\\")}) {
        for (const FolderEntry& file : FindFiles(files / (folder + L"*")))
            EXPECT_EQ(files.Read(folder + file.name).find("s3cret"), std::string::npos);
    }
}

TEST_F(Upgrade, OfTheFirmwareEndsInTheBox)
{
    std::string section;
    // Only the low byte is kept: i = 37 gives 259, stored as 3. Since 7 is odd, all 256 byte
    // values occur before the pattern repeats, so lost or shifted bytes are likely to show.
    for (int i = 0; i < 512; ++i)
        section += static_cast<char>(i * 7);
    server.Publish(L"firmware\\7.BIN", section);

    const RemoteWindow dialog = OpenWithoutOffer(IDC_START_HARDWARE_UPGRADE);
    dialog[IDOK].Click();
    dialog[IDC_UPGRADE_STATUS].AwaitText("Firmware......Done");
    EXPECT_EQ(box.Flashed(0x0A), section);
    dialog[IDCANCEL].Click();
    kavro.Exit();
}

TEST_F(Upgrade, ThatBreaksAndIsThenKilledLeavesAProgramThatDiagnoses)
{
    const RemoteWindow dialog = OpenWithoutOffer(IDC_START_SOFTWARE_UPGRADE);
    // Cuts the second package short, so the run fails after it has begun.
    server.Set("shorten=/package-2");
    dialog[IDOK].Click();
    dialog[IDC_UPGRADE_STATUS].AwaitText("Program upgrade... ...Failed ");

    // By the last query the new configuration file has arrived; the end of the run has not.
    const auto asked = server.Requests().size();
    // Lifts the shortening, then makes the server stall at a line that depends on the number of
    // files: with 10 files in the version folder it is line-12. Adding files to the release
    // therefore does not move the stall to another stage.
    server.Set("shorten=\npackage-files=100\nstall=line-" +
               std::to_string(FindFiles(kavro.VersionFolder() + L"\\*").size() + 2));
    dialog[IDOK].Click();
    // Both conditions are needed: a request from this second run, and the new configuration file
    // waiting beside the old one. Killing the program earlier would miss the half-finished state.
    EXPECT_TRUE(
        Eventually([&] { return server.Requests().size() > asked && IsFile(files / L"Config\\Config.ini.new"); }));
    TerminateProcess(kavro.Process(), 1);
    // The processes must be gone before the settings are read and the program is launched again.
    EXPECT_TRUE(Eventually([&] { return kavro.Processes().empty(); }));

    EXPECT_EQ(settings.GetInt(kSettings, "minor", 0), 0) << "the upgrade can be made again";
    EXPECT_EQ(settings.GetInt(kSettings, "ComPort", 0), 3);
    kavro.Launch();
    ExpectDiagnosis();
}

} // namespace
