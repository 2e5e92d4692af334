/*
 * Checks how the active test page shows its entries on the menu buttons, its values in rows and
 * its graph, and what it answers. Send issues one request, and it is the request that draws an
 * answer: a click is only remembered and goes out with the answer to the next one. The answer FF
 * FF 00 means that no entry was pressed; otherwise the second byte is the entry's index, counted
 * from zero.
 */
#include "screens/activetest/ItemActiveTest.h"
#include "tests/screens/PageTest.h"

namespace {

// Asks the top-level tooltip windows in turn for the text they hold for the button, and stops at
// the first that has one. The result is empty if none does.
std::wstring TooltipOf(HWND button)
{
    std::array<wchar_t, 80> text{};
    TOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE,
                   .hwnd = button,
                   .uId = reinterpret_cast<UINT_PTR>(button),
                   .lpszText = text.data()};
    for (HWND tip = nullptr; !text[0] && (tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr));)
        CWindow(tip).SendMessage(TTM_GETTEXTW, text.size(), &tool);
    return text.data();
}

class ActiveTestPage : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        std::map<TextId, std::string> captions{{1, "Fan on"}};
        for (TextId id = 2; id <= 8; ++id)
            captions[id] = "T" + std::to_string(id);
        WriteLibrary(L"TEXT", captions);
    }

    void Send(TextId entries, const StreamFrame& rows = UniformFrame(2, "1"))
    {
        std::vector<TextId> ids;
        for (TextId id = 1; id <= entries; ++id)
            ids.push_back(id);
        Request(SPT_ACTIVE_TEST, ActiveTestPayload(ids, rows));
    }

    Texts Buttons() const
    {
        Texts captions;
        for (const CButtonEx& button : window->m_btnMenu) {
            if (button.IsWindowVisible())
                captions.push_back(button.GetWindowText());
        }
        return captions;
    }
};

TEST_F(ActiveTestPage, APressIsReportedOnce)
{
    RequestMenu(std::vector<TextId>(10, 2));
    Send(3);
    EXPECT_EQ(Buttons(), (Texts{"Fan\non", "T2", "T3"}));
    EXPECT_FALSE(Control(IDC_MAIN_MENU10).IsWindowEnabled());
    Click(IDC_MAIN_MENU2);
    Send(3);
    Send(3);
    EXPECT_EQ(TakeAnswers(), (Texts{"9: FF FF 00", "9: 00 01 01", "9: FF FF 00"}));
}

TEST_F(ActiveTestPage, NineEntriesArePaged)
{
    Send(12);
    Click(IDC_MAIN_MENU1);
    EXPECT_EQ(Buttons(), (Texts{"<-", "Fan\non", "T2", "T3", "T4", "T5", "T6", "->"}));
    for (int i = 0; i < 4; ++i)
        Click(IDC_MAIN_MENU8);
    // Six of the nine entries fit between the arrows, so the view stops at entry 3 however often
    // the arrow is pressed. The ninth caption is blank because SetUp writes texts up to id 8.
    EXPECT_EQ(Buttons(), (Texts{"<-", "T4", "T5", "T6", "T7", "T8", " ", "->"}));
    Click(IDC_MAIN_MENU2);
    Send(12);
    EXPECT_EQ(TakeAnswers().back(), "9: 00 03 01");

    // An entry that is no longer offered must not run another one.
    Send(2);
    Click(IDC_MAIN_MENU7);
    Send(2);
    EXPECT_EQ(TakeAnswers().back(), "9: FF FF 00");
}

TEST_F(ActiveTestPage, TheCommandsWithoutAButtonPressEntriesToo)
{
    // The using declaration makes the member accessible, yet &Commands::OnButton7 keeps the type
    // of a CItemActiveTest member, so it can be called on the real object, which is no Commands.
    struct Commands : CItemActiveTest
    {
        using CItemActiveTest::OnButton7;
    };
    Send(4);
    window->SendMessage(WM_COMMAND, IDC_MAIN_MENU10);
    Send(4);
    (static_cast<CItemActiveTest*>(window->m_pItemActiveTest)->*&Commands::OnButton7)();
    Send(4);
    EXPECT_EQ(TakeAnswers(), (Texts{"9: FF FF 00", "9: 00 00 01", "9: 00 02 01"}));
}

TEST_F(ActiveTestPage, BlankedRowsAreUsedAgain)
{
    Send(1, UniformFrame(2, "1"));
    Send(1, UniformFrame(3, "2"));
    Send(1, UniformFrame(1, "3"));
    // The list keeps its three rows after a shorter frame and blanks the spare ones.
    EXPECT_EQ(Rows(Values()), (Texts{"Battery|3|V", "||", "||"}));
    Send(1, {{2, "4"}, {1, "5"}, {0x0A0B0C0D, "6"}});
    EXPECT_EQ(Rows(Values()), (Texts{"Coolant|4|C", "Battery|5|V", "DS_ID: a b c d not found!|6| "}));

    ClickRow(Values(), 2, LVIR_ICON); // the document has the first frame's two rows
    EXPECT_FALSE(Graph().IsWindowVisible());
}

TEST_F(ActiveTestPage, MoreThanAHundredRowsAreNotAnswered)
{
    Send(2, UniformFrame(101, "1"));
    EXPECT_EQ(TakeAnswers(), Texts());
    // The limit is inclusive: 100 rows are still answered.
    Send(2, UniformFrame(100, "1"));
    EXPECT_EQ(TakeAnswers().size(), 1u);
    EXPECT_EQ(Buttons().size(), 2u);
}

TEST_F(ActiveTestPage, AnOpenGraphOutlastsAMessageOnlyForTheSameRows)
{
    Send(1);
    ClickRow(Values(), 1, LVIR_ICON);
    Send(1);
    Request(SPT_NOT_USED);
    Send(1);
    EXPECT_EQ(Graph().GetDrawnRows(), std::vector{1});
    EXPECT_TRUE(Values().GetCheck(1));
    // The first frame makes the rows and stores nothing, so three frames leave two values.
    EXPECT_EQ(g_pDoc->m_pDsItems[1].Queue.GetCount(), 2u);

    Request(SPT_NOT_USED);
    // The ids now start at 4: the number of rows is the same, but other ids end the graph.
    Send(1, UniformFrame(2, "1", 4));
    EXPECT_EQ(Graph().GetDrawnRows(), std::vector<int>());
    EXPECT_EQ(g_pDoc->m_pDsItems[1].N, "Road");
}

TEST_F(ActiveTestPage, TheGraphOfAMinimizedWindowGoesOn)
{
    Send(1);
    ClickRow(Values(), 1, LVIR_ICON);
    Minimize(true);
    Send(1);
    Request(SPT_NOT_USED);
    Send(1);
    Minimize(false);
    EXPECT_TRUE(Graph().IsWindowVisible());
    EXPECT_EQ(Graph().GetDrawnRows(), std::vector{1});
    EXPECT_EQ(g_pDoc->m_pDsItems[1].Queue.GetCount(), 2u);
}

// Closed along with the diagnosis while the main window was minimized, it stays closed when that is restored.
TEST_F(ActiveTestPage, AGraphClosedWhileTheWindowIsMinimizedDoesNotComeBack)
{
    Send(1);
    ClickRow(Values(), 1, LVIR_ICON);
    Send(1);
    Minimize(true);
    vehicleChoices = {true};
    Request(SPT_EXIT_SHOW_WINDOW);
    PumpMessages();
    ASSERT_TRUE(window->IsRunning());
    ShowOwnedPopups(window->Handle(), TRUE); // as Windows does when the window is restored
    EXPECT_FALSE(Graph().IsWindowVisible());
    EXPECT_FALSE(Graph().IsOpen());

    Send(1);
    EXPECT_EQ(g_pDoc->m_pDsItems[1].Queue.GetCount(), 0u) << "the new page does not go on with the old rows";
}

} // namespace

TEST_F(ActiveTestPage, ItsTooltipsGoWithThePage)
{
    Send(3);
    EXPECT_EQ(TooltipOf(Control(IDC_MAIN_MENU2).Handle()), L"T2");
    // The menu uses the same button for its entry 5, so an empty text shows that the tooltip was
    // removed, not that the button is gone.
    RequestMenu({1, 4, 5});
    EXPECT_EQ(TooltipOf(Control(IDC_MAIN_MENU2).Handle()), L"");
}
