// Every diagnosis page of the sample scooter, in English and in Russian.
#include "platform/Text.h"
#include "res/dialogs/Graph.h"
#include "res/dialogs/Main.h"
#include "tests/support/KavroDriver.h"
#include "tests/support/MovieStandIn.h"
#include "tests/support/PageRequests.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Texts = std::vector<std::string>;

// One set of expected texts for each language, used as the parameter of the Screens suite. Texts
// that the program shows are compared with these to the letter, so a changed translation has to be
// changed here too.
struct Wording
{
    const char* name;
    int language;
    const char* codeMovie;
    std::string codes, liveData, chooseValues, actuators; // menu entries
    Texts firstCode;
    std::string battery, volts, fanTest, exitTest;
    std::string print, ok; // Kavro's own captions
};

// The entries are filled by position, so their order has to follow the fields of Wording.
const Wording kWordings[] = {
    {"English",
     LANGUAGE_EN,
     "B010-P0562.swf",
     "Trouble codes",
     "Live data",
     "Choose values",
     "Actuator tests",
     {"P0562", "System voltage low", "Current"},
     "Battery voltage",
     "V",
     "Cooling fan",
     "Exit",
     "Print",
     "OK"},
    {"Russian",
     LANGUAGE_RU,
     "B010-P0562_RU.swf",
     "Коды ошибок",
     "Параметры",
     "Выбор параметров",
     "Тест механизмов",
     {"P0562", "Низкое напряжение сети", "Текущая"},
     "Напряжение батареи",
     "В",
     "Вентилятор",
     "Выход",
     "Печать",
     "ОК"},
};

// Counted from 0 in the full list of live values. It does not hold for a shorter list: the
// scripted test below requests the battery first and finds it in row 0.
constexpr int kBatteryRow = 2;
constexpr TextId kBatteryId = 0x02000003;

// Looks only at the top 64 pixels of the client area, across its full width. One pixel of pure red
// is enough, and a red row further down does not count.
bool HasRedFirstRow(const RemoteWindow& list)
{
    return std::ranges::count(list.Pixels({0, 0, list.GetClientRect().right, 64}), RGB(255, 0, 0)) > 0;
}

// Each page method starts at the main menu and leaves through the program's own buttons, so that
// the next one can start there. The window accessors look their control up on each call instead of
// keeping it.
class Screens : public testing::TestWithParam<Wording>
{
protected:
    // Runs before the test body, so the language is settled before StartScooter or StartScripted
    // is called.
    void SetUp() override { kavro.installation.UseLanguage(say.language); }

    void Look(const char* page) const { Screenshot(Format("%s-%s", say.name, page)); }
    RemoteWindow Values() const { return kavro.Main()[IDC_MAIN_STREAM_LIST]; }
    RemoteWindow Codes() const { return kavro.Main()[IDC_MAIN_DTC_LIST]; }
    void GoBack() const { kavro.Main()[IDC_MAIN_MENU10].Click(); }

    // Polls until an answer with this type and exactly these bytes turns up. Other answers on the
    // way are passed over, so this proves that an answer came, not that it was the only one.
    void AwaitAnswer(int replyType, std::string_view hex)
    {
        const auto came = [&] { return std::ranges::count(kavro.TakeAnswers(), Answer(replyType, hex)) > 0; };
        EXPECT_TRUE(Eventually(came)) << replyType << ": " << hex;
    }

    // Compares the contents of the movies, not their names, with the file in demo-data. The list
    // must hold exactly one movie, so one left over from an earlier step would fail here;
    // forgetting it at the end gives the next call an empty list.
    void AwaitMovie(const std::string& name)
    {
        // Widens the name character by character, which is right only for ASCII names such as
        // those in kWordings.
        const Path clear = BuildPath(L"demo-data\\movies\\" + Path(name.begin(), name.end()));
        EXPECT_TRUE(Eventually([&] { return !movies.Movies().empty(); }));
        EXPECT_EQ(movies.Movies(), Texts{ReadWholeFile(clear).value()});
        movies.Forget();
    }

    void TroubleCodes()
    {
        kavro.ChooseMenu(say.codes);
        kavro.MenuButton(say.print);
        EXPECT_EQ(Codes().Column(0), (Texts{"P0562", "P0115", "P0135", "C0035"}));
        EXPECT_EQ(Codes().Row(0), say.firstCode);
        Look("codes");
        // Drops what has been played up to here, so that AwaitMovie sees only the movie that the
        // click brings.
        movies.Forget();
        Codes().ClickRow(0);
        AwaitMovie(say.codeMovie);
        GoBack();
        AwaitAnswer(SPT_TROUBLE_CODE_ID, "00 00");
    }

    void LiveData()
    {
        kavro.ChooseMenu(say.liveData);
        AwaitAnswer(0, "00 00");
        EXPECT_EQ(Values().RowCount(), 25);
        EXPECT_EQ(Values().Cell(kBatteryRow, 0), say.battery);
        EXPECT_EQ(Codes().Cell(0, 1), "P0562, P0115, P0135, C0035");
        // The first value has to differ from this snapshot at some point, which shows that the
        // list is being refreshed and not just filled once.
        const std::string speed = Values().Cell(0, 1);
        EXPECT_TRUE(Eventually([&] { return Values().Cell(0, 1) != speed; }));
        EXPECT_TRUE(kavro.Main()[IDC_MAIN_NAME_A].Text().starts_with(Values().Cell(0, 0) + ": "));

        // The first click fills the info box with the range; the second click on the same row
        // plays the movie. The list of movies is empty at this point and AwaitMovie accepts only
        // one, so a movie on the first click would be noticed.
        Values().ClickRow(kBatteryRow);
        const RemoteWindow info = kavro.Main()[IDC_MAIN_INFO];
        EXPECT_TRUE(Eventually([&] { return info.Text().find(": 12.5 ~ 14.8\r\n") != std::string::npos; }));
        Look("live-data");
        Values().ClickRow(kBatteryRow);
        AwaitMovie(say.codeMovie);

        Values().ClickIcon(0);
        const RemoteWindow graph = kavro.AwaitGraph();
        // Clicked while the graph is open, this icon has to tick the battery's row as well. The
        // streamed descriptions of both rows appear only if that fails.
        Values().ClickIcon(kBatteryRow);
        EXPECT_TRUE(Eventually([&] { return Values().IsChecked(kBatteryRow); }))
            << Values().DescribeRow(0) << "; " << Values().DescribeRow(kBatteryRow) << "; " << DescribeInput(Values());
        Look("graph");
        graph[IDC_GRAPH_EXIT].Click();
        graph.AwaitHidden();

        // Narrows the code list from four entries to P0562, the one that TroubleCodes saw marked
        // as current.
        kavro.Main()[IDC_MAIN_CURR].Click();
        AwaitAnswer(0, "03 FF");
        EXPECT_TRUE(Eventually([&] { return Codes().Column(0) == Texts{"P0562"}; }));
        // Two steps back are needed: the first returns to the live data, with the same answer 00
        // 00 as on entry, and the second leaves that page with 01 FF.
        GoBack();
        AwaitAnswer(0, "00 00");
        GoBack();
        AwaitAnswer(0, "01 FF");
    }

    void Selection()
    {
        kavro.ChooseMenu(say.chooseValues);
        const RemoteWindow ok = kavro.MenuButton(say.ok);
        EXPECT_EQ(Values().Cell(kBatteryRow, 0), say.battery);
        // Unticking the first row is the only change made to the selection. After OK the list must
        // have shrunk to three rows, with volts as the unit in row 1.
        Values().ClickCheckBox(0);
        EXPECT_TRUE(Eventually([&] { return !Values().IsChecked(0); }));
        Look("selection");
        ok.Click();
        AwaitAnswer(SPT_STREAM_SELECT_ID, "00 00 04 70 00 00 00");
        EXPECT_TRUE(Eventually([&] { return Values().RowCount() == 3 && Values().Cell(1, 2) == say.volts; }));
        Look("chosen");
        GoBack();
        AwaitAnswer(0, "01 FF");
    }

    void ActiveTest()
    {
        constexpr int kFanRow = 2;
        kavro.ChooseMenu(say.actuators);
        AwaitAnswer(SPT_ACTIVE_TEST, "FF FF 00");
        // Taken before the test is started, so that the later wait can tell that the fan's state
        // has really changed.
        const std::string off = Values().Cell(kFanRow, 1);
        kavro.ChooseMenu("->");
        // The button breaks its caption at spaces: "Cooling fan" is awaited as "Cooling\nfan",
        // while the single Russian word stays as it is. Waiting for it ensures that the second
        // menu page is there before the entry is chosen.
        kavro.Main()[IDC_MAIN_MENU2].AwaitText(ReplaceText(say.fanTest, " ", "\n"));
        kavro.ChooseMenu(say.fanTest);
        AwaitAnswer(SPT_ACTIVE_TEST, "00 01 01");
        EXPECT_TRUE(Eventually([&] { return Values().Cell(kFanRow, 1) != off; }));
        Look("active-test");
        // The exit entry is chosen after going back to the menu page on which the test began.
        kavro.ChooseMenu("<-");
        kavro.ChooseMenu(say.exitTest);
        AwaitAnswer(SPT_ACTIVE_TEST, "00 00 01");
    }

    const Wording& say = GetParam();
    // Declared before the driver, so it is constructed first and destroyed last and is there for
    // the driver's whole life.
    MovieStandIn movies;
    KavroDriver kavro;
};

TEST_P(Screens, AreWalkedThrough)
{
    kavro.StartScooter();
    TroubleCodes();
    LiveData();
    Selection();
    ActiveTest();
    // Finding the trouble code entry again shows that the last page has led back to the main menu.
    kavro.MenuButton(say.codes);
    kavro.Stop();
    kavro.Exit();
}

// The battery's range begins at 12.5. Where a comma is the decimal mark, both values could be taken for 12.
TEST_P(Screens, ADecimalPointIsOneInEveryLanguage)
{
    kavro.StartScripted();
    // 12.1 lies below the range and must be red; 12.5 is the limit itself and still belongs to the
    // range, so the red must go away again.
    for (const auto& [value, red] : {std::pair("12.1", true), {"12.5", false}}) {
        kavro.Request(SPT_DATASTREAM_ID, StreamPayload({{kBatteryId, value}, {1, "0"}, {2, "0"}}));
        EXPECT_EQ(Values().Row(0), (Texts{say.battery, value, say.volts}));
        EXPECT_TRUE(Eventually([&, red = red] { return HasRedFirstRow(Values()) == red; })) << value;
    }
}

// Appends the name to each test, as in In/Screens.AreWalkedThrough/English, so the names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(In, Screens, testing::ValuesIn(kWordings), [](const auto& test) { return test.param.name; });

} // namespace
