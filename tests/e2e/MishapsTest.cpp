// What goes wrong in a workshop. Each mishap has its message or its fall-back, and the program can still be left.
#include "foundation/paths/ProgramPaths.h"
#include "res/dialogs/CarType.h"
#include "res/dialogs/Main.h"
#include "res/dialogs/TextWindow.h"
#include "tests/records/DialogUser.h"
#include "tests/support/KavroDriver.h"
#include "tests/support/UpgradeServer.h"

#include <gtest/gtest.h>

namespace {

// No box answers on this port unless a test puts one there, as BoxUnplugged does.
constexpr int kSparePort = 2;
constexpr wchar_t kConfig[] = L"Config\\Config.ini";

void SetSetting(const KavroDriver& kavro, std::string_view name, int value)
{
    Profile(kavro.installation / kConfig).SetInt(kSettings, name, value);
}

// Leaves a file that exists and opens but ends after 40 bytes, which is a different case from a
// missing one.
void CutShort(const Path& file)
{
    WriteWholeFile(file, ReadWholeFile(file).value().substr(0, 40));
}

// Each of these ends at the start screen.

void NoBox(KavroDriver& kavro)
{
    SetSetting(kavro, "ComPort", kSparePort);
    kavro.Launch();
    kavro.StartScreen()[IDC_START_VERSION1].Click();
    kavro.TextBox("Cannot reach the box")[IDC_TEXT_FIRST].Click();
    kavro.StartScreen();
    EXPECT_TRUE(kavro.Transcript().empty()) << "the diagnosis program was started";
}

void BoxUnplugged(KavroDriver& kavro)
{
    SetSetting(kavro, "ComPort", kSparePort);
    {
        // The box lives only as long as this block, so it disappears while the diagnosis is still
        // running.
        const SimulatedBox box(kSparePort);
        kavro.StartScooter();
    }
    kavro.Main()[IDC_BUTTON_9].Click();
    kavro.TextBox("End this diagnosis")[IDC_TEXT_FIRST].Click();
    const RemoteWindow failure = kavro.TextBox("Cannot reach the box");
    failure[IDC_TEXT_FIRST].AwaitText("Retry");
    // The second button declines the retry; the front end must then give up on the box and return
    // to the start screen.
    failure[IDC_TEXT_SECOND].Click();
}

void DiagnosisProgramKilled(KavroDriver& kavro)
{
    kavro.StartScooter();
    kavro.ChooseMenu("Live data");
    // Rows in the list show that live data is flowing, so the program is killed in the middle of
    // its work.
    EXPECT_TRUE(Eventually([&] { return kavro.Main()[IDC_MAIN_STREAM_LIST].RowCount() > 0; }));

    DWORD id = 0;
    GetWindowThreadProcessId(FindDiagnoseWindow(), &id);
    // TerminateProcess gives the program no chance to clean up or say goodbye. Back is then
    // pressed with nobody left to answer it, and the box must still end up reset.
    EXPECT_TRUE(TerminateProcess(KernelHandle(OpenProcess(PROCESS_TERMINATE, FALSE, id)).Get(), 1));
    kavro.ChooseMenu("Back");
    kavro.Stop();
    EXPECT_EQ(kavro.box.Make(), 0) << "the box was not reset";
}

void NoSettings(KavroDriver& kavro)
{
    // Without the server's address a demo on this machine would offer its upgrade.
    UpgradeServer::Announce(kavro.installation.Write(kConfig, ""));
    // With no language or port in the file, the English menu shows that the defaults are enough
    // for a whole diagnosis.
    kavro.StartScooter();
    kavro.MenuButton("Live data");
    kavro.Stop();
}

void LanguageMissing(KavroDriver& kavro)
{
    SetSetting(kavro, "Language", LANGUAGE_RU);
    DeleteFileW((kavro.installation / L"Config\\Skin_RU.DAT").c_str());
    kavro.Launch();
    kavro.StartScreen()[IDCANCEL].AwaitText("Exit");
    // The fall-back is also written to the settings. The default of -1 keeps a missing entry from
    // passing for English.
    EXPECT_EQ(Profile(kavro.installation / kConfig).GetInt(kSettings, "Language", -1), LANGUAGE_EN);
}

void FilesDamaged(KavroDriver& kavro)
{
    CutShort(kavro.installation / L"Config\\Skin_EN.DAT");
    for (const wchar_t* library : {L"TEXT_EN.DAT", L"DAT.LIB"})
        CutShort(kavro.VersionFolder() + L"\\" + library);
    // The file starts with the right signature for a bitmap, so only reading further shows that it
    // is none.
    kavro.installation.Write(L"Config\\mQUENTARA.bmp", "BM, and then no picture");

    kavro.StartScooter();
    // 01000003 is the id of "Trouble codes". A text that cannot be loaded is replaced by a message
    // with its id, and the entry still works.
    kavro.ChooseMenu("Item_ID: 01000003 not found!");
    EXPECT_TRUE(Eventually([&] { return kavro.Main()[IDC_MAIN_DTC_LIST].Cell(0, 0) == "P0562"; }));
    kavro.Stop();
}

void FoldersBlocked(KavroDriver& kavro)
{
    // A file of the same name keeps the folder from being created, so nothing can be stored below
    // it.
    for (const wchar_t* folder : {L"Car\\Save", L"Car\\User", L"TEMP", L"log", L"Running_Record"})
        kavro.installation.Write(folder, "a file in the folder's place");
    kavro.StartScooter();
    kavro.Stop();

    kavro.StartScreen()[IDC_START_USERS].Click();
    const RemoteWindow dialog = EnterNewVehicle("LQTC125F0R0000042", "Ada Brandt");
    dialog[IDOK].Click();
    AnswerBox("could not be saved");
    // A failed save leaves the dialog open, so it has to be cancelled before the program can be
    // left.
    dialog[IDCANCEL].Click();
}

struct Case
{
    const char* name;
    void (*happen)(KavroDriver&);
};

constexpr Case kCases[] = {
    {"NoBox", NoBox},
    {"BoxUnplugged", BoxUnplugged},
    {"DiagnosisProgramKilled", DiagnosisProgramKilled},
    {"NoSettings", NoSettings},
    {"LanguageMissing", LanguageMissing},
    {"FilesDamaged", FilesDamaged},
    {"FoldersBlocked", FoldersBlocked},
};

using Mishap = testing::TestWithParam<Case>;

// Each case has a driver of its own, so damage done by one does not reach the next. Exit is the
// check they share.
TEST_P(Mishap, LeavesAWayOut)
{
    KavroDriver kavro;
    GetParam().happen(kavro);
    kavro.Exit();
}

// The name becomes part of the test's name, as in Mishap.LeavesAWayOut/NoBox, so it must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, Mishap, testing::ValuesIn(kCases), [](const auto& test) { return test.param.name; });

// Another language can fall back to English, but English has nothing behind it, so the program has
// to end.
TEST(MissingEnglishTexts, AreReportedAndEndTheProgram)
{
    KavroDriver kavro;
    DeleteFileW((kavro.installation / L"Config\\Skin_EN.DAT").c_str());
    kavro.Launch();
    const RemoteWindow box = AwaitWindow("the error box", [] {
        const RemoteWindow found(FindWindowW(nullptr, L"VELMIRA error"));
        return found.IsWindowVisible() ? found : RemoteWindow();
    });
    box.PostMessage(WM_CLOSE);
    EXPECT_TRUE(Eventually([&] { return kavro.Processes().empty(); }));
}

} // namespace
