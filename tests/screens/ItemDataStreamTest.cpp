/*
 * Checks the live data page: where the items of a frame are shown, what clicks do, and that frames
 * are answered. The first frame of a page creates its rows; later frames with the same number of
 * items update them and store values for the graph. Leave and mode buttons send nothing themselves
 * but change the answer to the next frame. The value list, the code list and the pane for movies
 * are shared with other pages, so several tests switch pages and check that neither disturbs the
 * other.
 */
#include "foundation/language/Language.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Worker.h"
#include "screens/stream/DataStreamRules.h"
#include "tests/screens/PageTest.h"
#include "tests/support/GdiObjects.h"
#include "tests/support/MovieStandIn.h"
#include "tests/support/RemoteWindow.h"
#include "ui/textwindow/DlgShowTextInfo.h"

namespace {

class DataStreamPage : public PageTest
{
protected:
    void Send(const StreamFrame& frame, int type = SPT_DATASTREAM_ID) { Request(type, StreamPayload(frame)); }
    // Items 1 to 3 become rows, the strip item goes to the code list, and the last two, 4 and 5,
    // feed the meters.
    void Send(const std::string& battery = "12.5", const std::string& fan = "ON", const std::string& strip = "P0562")
    {
        Send({{1, battery}, {kStripItemId, strip}, {2, "80"}, {3, fan}, {4, "7500"}, {5, "30"}});
    }
};

TEST_F(DataStreamPage, ItemsGoToTheRowsTheStripAndTheMeters)
{
    Send();
    EXPECT_EQ(Rows(Values()), (Texts{"Battery|12.5|V", "Coolant|80|C", "Fan|ON|"}));
    EXPECT_EQ(Rows(Codes()), Texts{"  |P0562"});
    // The meters stay empty until the second frame.
    EXPECT_EQ(Control(IDC_MAIN_NAME_A).GetWindowText(), "");
    EXPECT_FALSE(Values().IsOutOfRange(0));

    // 11.0 lies below the battery's range of 12 ~ 15; a value that differs only in case leaves ON
    // as it is.
    Send("11.0", "on", "P0115");
    EXPECT_EQ(Rows(Values()), (Texts{"Battery|11.0|V", "Coolant|80|C", "Fan|ON|"}));
    EXPECT_EQ(Rows(Codes()), Texts{"  |P0115"});
    EXPECT_EQ(Control(IDC_MAIN_NAME_A).GetWindowText(), "Engine: 7500");
    EXPECT_EQ(Control(IDC_MAIN_NAME_B).GetWindowText(), "Road: 30");
    EXPECT_TRUE(Values().IsOutOfRange(0));

    // Seven items do not match the six of the page: the frame is neither shown nor stored, but
    // still answered.
    Send(UniformFrame(7, "1"));
    EXPECT_EQ(Rows(Values())[0], "Battery|11.0|V");
    EXPECT_EQ(g_pDoc->m_pDsItems[0].Queue.GetCount(), 1u);
    EXPECT_EQ(TakeAnswers(), Texts(3, "0: 00 00"));
}

TEST_F(DataStreamPage, AnyNumberOfItemsIsShown)
{
    int type = SPT_DATASTREAM_ID;
    for (const int count : {0, 1, 2, 302}) {
        // Changing the type starts a new page; otherwise a frame of another size would be dropped.
        type = type == SPT_DATASTREAM_ID ? SPT_DATASTREAM_EX : SPT_DATASTREAM_ID;
        Send(UniformFrame(count, "1"), type);
        Send(UniformFrame(count, "2"), type);
        // The last two items go to the meters, so 302 items give 300 rows and 2 give none.
        EXPECT_EQ(Values().GetItemCount(), std::max(count - 2, 0));
        EXPECT_EQ(TakeAnswers(), Texts(2, "0: 00 00"));
    }
    EXPECT_EQ(Rows(Values()).back(), " |2| ");
}

TEST_F(DataStreamPage, ASteadyFrameRepaintsNothingAndAWideValueIsNotCut)
{
    Send();
    Send();
    // Pending painting is done first, so that an update region found below can only come from the
    // next frame.
    window->RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN);
    Send();
    EXPECT_FALSE(GetUpdateRect(Values().Handle(), nullptr, FALSE));
    EXPECT_FALSE(GetUpdateRect(Codes().Handle(), nullptr, FALSE));

    const int narrow = Values().GetColumnWidth(1);
    Send("12.5", "Switched off");
    const int wide = Values().GetColumnWidth(1);
    EXPECT_GT(wide, narrow);
    Send();
    EXPECT_EQ(Values().GetColumnWidth(1), wide);
}

TEST_F(DataStreamPage, ALeaveCodeGoesOutOnceWithTheNextAnswer)
{
    const std::pair<int, const char*> cases[] = {{IDC_MAIN_MENU10, "0: 01 FF"},
                                                 {IDC_MAIN_HIS, "0: 04 FF"},
                                                 {IDC_MAIN_MENU3, "0: 0A FF"},
                                                 {IDC_MAIN_MENU4, "0: 0B FF"}};
    for (const auto& [button, answer] : cases) {
        RequestMenu({1, 0x00140001}, 'U');
        Send();
        Click(button);
        EXPECT_EQ(Codes().GetItemCount(), button == IDC_MAIN_HIS ? 0 : 1);
        Send();
        Send();
        // The click's code goes out with the second frame; the third gets 01 FF whichever of these
        // buttons was pressed.
        EXPECT_EQ(TakeAnswers(), (Texts{"0: 00 00", answer, "0: 01 FF"}));
    }
    RequestMenu({1, 2, 3, 4});
    Send();
    EXPECT_FALSE(Control(IDC_MAIN_MENU3).IsWindowVisible());
}

TEST_F(DataStreamPage, TheHiddenBarButtonsOfAnExtendedPageChooseAModeAndShowHelp)
{
    for (const auto& [type, answer] : {std::pair(SPT_DATASTREAM_ID, "0: 00 00"), {SPT_DATASTREAM_EX, "0: 00 02"}}) {
        Send({}, type);
        // The button is hidden, so the command is sent directly. Only the extended page turns it
        // into a mode, which lasts for one answer.
        window->SendMessage(WM_COMMAND, IDC_BUTTON_3);
        Send({}, type);
        Send({}, type);
        EXPECT_EQ(TakeAnswers(), (Texts{"0: 00 00", answer, "0: 00 00"}));
        window->SendMessage(WM_COMMAND, IDC_BUTTON_8);
        EXPECT_EQ(window->m_pTextBox->IsWindowVisible(), type == SPT_DATASTREAM_EX);
    }
}

TEST_F(DataStreamPage, TheNextRequestMayComeInsideTheFirstAnswer)
{
    // The selection request runs nested inside the answer to Send, so the outer call must not put
    // its own page back when it goes on.
    peer->onAnswer = [this] { Request(SPT_STREAM_SELECT_ID, Hex("0000 0001 00000002 00")); };
    Send();
    EXPECT_EQ(window->m_pCurItem, window->m_pItemStreamSelect);
    EXPECT_EQ(Rows(Values()), Texts{"Coolant"});
}

TEST_F(DataStreamPage, ARowMovesToTheTopWithItsMarkAndRange)
{
    Send();
    ClickRow(Values(), 0, LVIR_ICON);
    EXPECT_TRUE(Graph().IsWindowVisible());
    ClickRow(Values(), 2, LVIR_LABEL, NM_DBLCLK);
    Values().SelectRow(0);
    Send("9");
    EXPECT_EQ(Rows(Values()), (Texts{"Fan|ON|", "Battery|9|V", "Coolant|80|C"}));
    EXPECT_TRUE(Values().IsOutOfRange(1));
    EXPECT_FALSE(Values().GetCheck(0));
    EXPECT_TRUE(Values().GetCheck(1));
    // The graph counts by place in the frame: Battery is still 0 although its list row is now 1.
    EXPECT_EQ(Graph().GetDrawnRows(), std::vector{0});

    ClickRow(Values(), 1, LVIR_ICON);
    EXPECT_EQ(Graph().GetDrawnRows(), std::vector<int>());
    Values().SetCheck(2, true);
    EXPECT_EQ(Graph().GetDrawnRows(), std::vector{2});
}

TEST_F(DataStreamPage, ClicksAlternateBetweenRangeAndMovie)
{
    const MovieStandIn movies;
    for (const char* name : {"fan", "fan_EN", "..\\outside"})
        WriteMovie(name);
    installation.Write(L"Car\\Motor\\DTCLib\\DS2DTC.Map", "[0000]\r\n00000001=fan\r\n00000002=..\\outside\r\n");
    Send();

    ClickRow(Values(), 0);
    EXPECT_TRUE(window->m_editInfo.IsWindowVisible());
    EXPECT_EQ(window->m_editInfo.GetWindowText(), "Standard range: 12 ~ 15\r\nCharge it.\r\nThen retry.");
    ClickRow(Values(), 0);
    EXPECT_TRUE(IsMovieShown());
    ClickRow(Values(), 0);
    EXPECT_FALSE(IsMovieShown());
    ClickRow(Values(), 1);
    EXPECT_EQ(window->m_editInfo.GetWindowText(), "Standard range:\r\n");
    ClickRow(Values(), 1);
    // Item 2 maps to a file that exists, but its name leads out of the movie folder and nothing is
    // played for it. For item 1, fan_EN is preferred to plain fan.
    EXPECT_EQ(movies.Movies(), Texts{"fan_EN"});

    // The pane keeps the copy that it shows until it is hidden, here with the page, or the program ends.
    ClickRow(Values(), 0);
    ClickRow(Values(), 0);
    EXPECT_TRUE(IsFile(movies.LastMovieFile()));
    Click(IDC_MAIN_MENU10);
    EXPECT_FALSE(IsMovieShown());
    EXPECT_FALSE(IsFile(movies.LastMovieFile()));

    ClickRow(Values(), 0);
    ClickRow(Values(), 0);
    EXPECT_TRUE(IsMovieShown());
    Close();
    EXPECT_FALSE(IsFile(movies.LastMovieFile()));
}

// The codes of the page before stay live beside the rows, and share their pane: each movie there is a copy of its
// own.
TEST_F(DataStreamPage, ARowsMovieAndThenACodesMovieEachShowTheirOwn)
{
    const MovieStandIn movies;
    for (const char* name : {"fan", "6010-P0123"})
        WriteMovie(name);
    installation.Write(L"Car\\Motor\\DTCLib\\DS2DTC.Map", "[0000]\r\n00000001=fan\r\n");
    Request(SPT_TROUBLE_CODE_ID, Hex("0001 60100123 00000001 'ab' 00 'cd' 00"));
    // The frame has no strip item, which would replace the codes in the list.
    Send({{1, "12.5"}, {2, "80"}, {3, "ON"}, {4, "7500"}, {5, "30"}});
    ASSERT_EQ(Rows(Codes()), Texts{"P0123|"});

    ClickRow(Values(), 0);
    ClickRow(Values(), 0);
    const Path rowCopy = movies.LastMovieFile();
    ClickRow(Codes(), 0);
    EXPECT_FALSE(EqualsNoCase(movies.LastMovieFile(), rowCopy)) << "a movie control loads no name twice in a row";
    EXPECT_EQ(ReadWholeFile(movies.LastMovieFile()), "6010-P0123") << "the copy stays while it is shown";
    EXPECT_FALSE(IsFile(rowCopy));
    EXPECT_EQ(movies.Movies(), (Texts{"fan", "6010-P0123"}));
    Screenshot("stream-code-movie");
}

TEST_F(DataStreamPage, ALaterSelectionPageDoesNotTouchItsRows)
{
    Send();
    Request(SPT_STREAM_SELECT_ID, Hex("0000 0001 00000001 80"));
    ClickRow(Values(), 0);
    // The stream's rows remain in the document, but the shared list now belongs to the selection
    // page.
    EXPECT_EQ(g_pDoc->m_pDsItems[0].Flag, 0u);
    EXPECT_FALSE(window->m_editInfo.IsWindowVisible());
}

TEST_F(DataStreamPage, TheSettingsMayNameThePage)
{
    WriteLibrary(L"TEXT", {{0x1A2B, " Freeze frame "}});
    // The setting is the hexadecimal id of a TEXT entry, whose text is shown without the blanks
    // around it.
    AppProfile().SetString(kSettings, "DSName", "1A2B");
    Send();
    EXPECT_EQ(window->m_stDataStream.GetWindowText(), "Freeze frame");
    Click(IDC_MAIN_MENU10);
    EXPECT_EQ(window->m_stDataStream.GetWindowText(), "Live data");
}

// The diagnosis program waits for every answer, so a page whose own texts are missing must still give them.
TEST_F(DataStreamPage, WithoutTheUiLibraryTheFramesAreStillAnswered)
{
    const Path library = g_szSkinLib.Get();
    g_szSkinLib.Set(installation / L"config\\Skin_XX.DAT");
    const auto warnedWhile = [](const std::function<void()>& request) {
        std::string warning;
        Worker user;
        // The warning is a modal box that blocks the request, so a second thread must read and
        // confirm it.
        user.Start([&](const std::stop_token&) {
            const RemoteWindow box =
                AwaitWindow("the warning", [] { return RemoteWindow(FindWindowW(L"#32770", L"prompt")); });
            warning = box[0xFFFF].Text();
            box[IDOK].Click();
        });
        request();
        user.Stop();
        return warning;
    };

    EXPECT_TRUE(warnedWhile([this] { Send(); }).ends_with("Skin_XX.DAT file Open failed!"));
    // No worker is there to confirm a box now, so a second warning would hang the test.
    Send();
    EXPECT_EQ(Values().GetColumnCount(), 0);
    EXPECT_EQ(TakeAnswers(), Texts(2, "0: 00 00"));

    EXPECT_NE(warnedWhile([this] { Request(SPT_ACTIVE_TEST, ActiveTestPayload({1}, UniformFrame(2, "1"))); }), "");
    Request(SPT_ACTIVE_TEST, ActiveTestPayload({1}, UniformFrame(2, "1")));
    EXPECT_EQ(TakeAnswers(), Texts{"9: FF FF 00"});
    g_szSkinLib.Set(library);
}

TEST_F(DataStreamPage, ChangingPagesLeaksNoGdiObjects)
{
    const auto tour = [this] {
        Request(SPT_STREAM_SELECT_ID, Hex("0000 0001 00000001 80"));
        Request(SPT_TROUBLE_CODE_ID, Hex("0001 00000001 00000001 00 00"));
        Request(SPT_ACTIVE_TEST, ActiveTestPayload({1, 2}, UniformFrame(3, "1")));
        Send();
        Send();
        PumpMessages();
    };
    // Two rounds let objects that are created once come into being before the count; a leak of one
    // per round would then add ten.
    tour();
    tour();
    const int before = CountGdiObjects();
    for (int i = 0; i < 10; ++i)
        tour();
    EXPECT_EQ(CountGdiObjects(), before);
}

} // namespace
