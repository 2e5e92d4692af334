// The sample scooter and its data. The first test is also the tour that scripts/run plays where there is no display.
// KAVRO_LANGUAGE (a suffix such as FR) has the tour speak that language, so that its screens can be looked at.
#include "foundation/library/TextLookup.h"
#include "platform/Text.h"
#include "platform/Unicode.h"
#include "res/dialogs/CarType.h"
#include "res/dialogs/DtcLookup.h"
#include "res/dialogs/Graph.h"
#include "res/dialogs/InputBox.h"
#include "res/dialogs/Main.h"
#include "res/dialogs/TextWindow.h"
#include "res/TextIds.h"
#include "tests/support/KavroDriver.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Texts = std::vector<std::string>;

// A caption of Kavro's own in the current language, as the windows give it.
std::string Caption(TextId id)
{
    return ToText(ToWide(LoadText(id)), CP_UTF8);
}

// The steps of the tour are methods that share one running program. CodeLibrary starts and ends at
// the start screen; the others expect the scooter's main menu and lead back to it.
class Scooter : public testing::Test
{
protected:
    // The scooter's own texts stay English, so that the same steps serve every language.
    void SpeakTourLanguage()
    {
        const std::string wanted = ToText(EnvironmentValue(L"KAVRO_LANGUAGE"));
        if (wanted.empty())
            return;
        const std::vector<int> languages = GetLanguageList();
        const auto language =
            std::ranges::find_if(languages, [&](int id) { return EqualsNoCase(GetLangSuffix(id), wanted); });
        // Leaves this function before the end iterator could be dereferenced below.
        ASSERT_NE(language, languages.end()) << "there is no language " << wanted;
        kavro.installation.UseLanguage(*language);
        if (*language == LANGUAGE_AR)
            UseFaceWithArabic();
        // For English the loop below would delete the very texts that the other languages fall
        // back to.
        if (*language == LANGUAGE_EN)
            return;

        const Path version = kavro.VersionFolder();
        const std::wstring suffix = ToWide(GetLangSuffix(*language));
        // Without its own libraries the scooter falls back to English. For FR, every *_FR.DAT goes
        // and Phrases_FR.txt becomes a copy of the English phrases.
        for (const FolderEntry& file : FindFiles(version + L"\\*_" + suffix + L".DAT"))
            RemoveFile(version + L"\\" + file.name);
        CopyWholeFile(version + L"\\Phrases_EN.txt", version + L"\\Phrases_" + suffix + L".txt");
    }

    // Through a linked face Wine draws Arabic unjoined and out of order, and ignores its reading order; so in this
    // run's own prefix the program's faces give way to one that has the letters itself.
    static void UseFaceWithArabic()
    {
        constexpr wchar_t kReplacements[] = L"Software\\Wine\\Fonts\\Replacements";
        constexpr wchar_t kFace[] = L"DejaVu Sans";
        for (const wchar_t* face : {L"SimSun", L"宋体", L"Tahoma", L"Arial"})
            RegSetKeyValueW(HKEY_CURRENT_USER, kReplacements, face, REG_SZ, kFace, sizeof kFace);
    }

    // The number keeps the pictures in the order of the tour: 01-start-screen, 02-code-lookup,
    // 03-menu.
    void Look(const char* name) { Screenshot(Format("%02d-%s", ++m_pictures, name)); }

    void Accept(const std::string& text, const char* picture = nullptr)
    {
        const RemoteWindow box = kavro.TextBox(text);
        if (picture)
            Look(picture);
        box[IDC_TEXT_FIRST].Click();
        // Waiting for the box to go keeps the next step from finding this one again.
        box.AwaitHidden();
    }

    // Does not wait for the input box to close; callers go on with Accept, which waits for the
    // scooter's reply.
    void Enter(const std::string& entry, const std::string& text, const char* picture = nullptr)
    {
        kavro.ChooseMenu(entry);
        const RemoteWindow box = kavro.InputBox();
        box[IDC_INPUT_EDIT].Type(text);
        if (picture)
            Look(picture);
        box[IDOK].Click();
    }

    void ExpectColumn(int list, int column, const Texts& texts)
    {
        const auto shown = [&] { return kavro.Main()[list].Column(column); };
        // The result is dropped on purpose: if the texts never match, the comparison below reports
        // what was shown instead.
        Eventually([&] { return shown() == texts; });
        EXPECT_EQ(shown(), texts);
    }

    void GoBack()
    {
        kavro.ChooseMenu(Caption(IDT_BACK));
        // "Live data" stands only on the main menu, so its button shows that the old page has gone
        // before the next choice is made.
        kavro.MenuButton("Live data");
    }

    void CodeLibrary()
    {
        kavro.StartScreen()[IDC_START_DTC_LOOKUP].Click();
        const RemoteWindow lookup = AwaitDialog({IDC_LOOKUP_CODE, IDC_LOOKUP_CATEGORY});
        // The categories are filled in after the dialog appears, so the picture waits for both.
        EXPECT_TRUE(Eventually([&] { return lookup[IDC_LOOKUP_CATEGORY].SendMessage(CB_GETCOUNT) == 2; }));
        Look("code-lookup");
        lookup.PostMessage(WM_COMMAND, IDCANCEL);
        lookup.AwaitHidden();
    }

    void TroubleCodes()
    {
        kavro.ChooseMenu("Trouble codes");
        ExpectColumn(IDC_MAIN_DTC_LIST, 0, {"P0562", "P0115", "P0135", "C0035"});
        Look("trouble-codes");
        GoBack();

        kavro.ChooseMenu("Clear");
        Accept("Clear the trouble codes?", "question");
        // The battery fault is still present, so clearing cannot remove P0562; the stored codes
        // are gone, as the next answer shows.
        Accept("until it is repaired: P0562");
        kavro.ChooseMenu("Stored");
        Accept("no such codes");
    }

    void LiveValues()
    {
        // Rows and columns count from 0. Column 1 holds the value and column 2 the unit.
        constexpr int kBatteryRow = 2;
        constexpr int kThrottleSensorRow = 4;
        constexpr int kOxygenRow = 13;
        const RemoteWindow list = kavro.Main()[IDC_MAIN_STREAM_LIST];

        kavro.ChooseMenu("Live data");
        list.ClickRow(kThrottleSensorRow);
        EXPECT_TRUE(
            Eventually([&] { return kavro.Main()[IDC_MAIN_INFO].Text().find("0.5 ~ 4.5") != std::string::npos; }));
        // The simulated engine needs time to speed up, so this is polled. The battery value is
        // compared once, straight after.
        EXPECT_TRUE(Eventually([&] { return ParseInt(list.Cell(0, 1)) > 4000; })) << "the engine never sped up";
        EXPECT_LT(ParseDouble(list.Cell(kBatteryRow, 1)), 12.5);
        Look("live-data");

        list.ClickIcon(0);
        const RemoteWindow graph = kavro.AwaitGraph();
        list.ClickIcon(kOxygenRow);
        // Both conditions have to hold in the same poll, so the picture is taken at a like moment
        // of the drive in each run.
        EXPECT_TRUE(Eventually([&] { return ParseInt(list.Cell(0, 1)) < 7000 && ParseInt(list.Cell(1, 1)) > 50; }));
        Look("graph");
        graph[IDC_GRAPH_EXIT].Click();
        GoBack();

        kavro.ChooseMenu("Choose values");
        kavro.MenuButton(Caption(IDT_OK));
        Look("selection");
        // Nothing is clicked in the list, so OK takes the values already marked, and the page that
        // follows has just those four rows.
        kavro.ChooseMenu(Caption(IDT_OK));
        ExpectColumn(IDC_MAIN_STREAM_LIST, 2, {"rpm", "km/h", "V", "%"});
        GoBack();

        kavro.ChooseMenu("Freeze frame");
        ExpectColumn(IDC_MAIN_STREAM_LIST, 2, {"V", "rpm", "km/h", "%", "%", "°C"});
        GoBack();
    }

    void ActuatorTests()
    {
        kavro.ChooseMenu("Actuator tests");
        kavro.ChooseMenu("Fuel pump");
        // With the fuel pump switched, the engine has to stall: the speed in the first row falls
        // to 0.
        EXPECT_TRUE(Eventually([&] { return kavro.Main()[IDC_MAIN_STREAM_LIST].Cell(0, 1) == "0"; })) << "no stall";
        Look("actuator-tests");
        kavro.ChooseMenu("Exit");
    }

    void ServiceFunctions()
    {
        kavro.ChooseMenu("Service");
        Enter("Idle speed", "2500", "input");
        // 2500 is outside the range, so the scooter refuses it and names the limits. The entries
        // after it are accepted and read back, a negative decimal among them.
        Accept("from 1500 to 1900");
        Enter("CO trim", "-2.5");
        Accept("stored -2.5");
        Enter("Frame number", "LQTC125F0R0000042");
        Accept("stored LQTC");
        Enter("Workshop code", "W-17");
        Accept("stored W-17");

        kavro.ChooseMenu("Reset learning");
        Accept("Reset the learned fuel trim?");
        Accept("Done.");
        kavro.ChooseMenu("Connector");
        Accept("under the seat");
        // Waits until the service menu is back, so that Back is pressed there and not on the page
        // before.
        kavro.MenuButton("Idle speed");
        kavro.ChooseMenu(Caption(IDT_BACK));

        kavro.ChooseMenu("Control unit");
        // Shows the code entered above, so this has to come after the "Workshop code" step.
        Accept("LQTC125F0R0000042\nWorkshop code: W-17", "control-unit");
    }

    KavroDriver kavro;

private:
    int m_pictures = 0;
};

TEST_F(Scooter, IsDiagnosedAndServiced)
{
    SpeakTourLanguage();
    kavro.Launch();
    kavro.StartScreen();
    Look("start-screen");
    CodeLibrary();
    kavro.ChooseVersion();
    kavro.MenuButton("Live data");
    Look("menu");

    TroubleCodes();
    LiveValues();
    ActuatorTests();
    ServiceFunctions();

    kavro.MenuButton("Live data");
    kavro.ChooseMenu(Caption(IDT_BACK));
    Accept("Disconnect");
    kavro.Exit();
}

TEST_F(Scooter, SpeaksRussianAndWaitsForTheCountdown)
{
    kavro.installation.UseLanguage(LANGUAGE_RU);
    kavro.StartScooter();
    Look("russian-menu");
    kavro.ChooseMenu("Текущие");
    ExpectColumn(IDC_MAIN_DTC_LIST, 1, {"Низкое напряжение сети"});
    // Pressed by its id and not its caption; it leads back to the main menu.
    kavro.Main()[IDC_MAIN_MENU10].Click();

    kavro.ChooseMenu("Обслуживание");
    kavro.ChooseMenu("Обучение дросселя");
    Accept("Двигатель заглушён");
    // The remaining count stands on the second line, so this waits until that line starts with 1.
    kavro.TextBox("Не трогайте ручку газа.\n1");
    Look("russian-countdown");
    // Nobody presses anything on the countdown; this box follows by itself when the time is up.
    Accept("Закрытое положение записано.");
}

} // namespace
