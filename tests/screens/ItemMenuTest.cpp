/*
 * Checks the menu page and the start page through their buttons, and the answers or steps that
 * result. The first id of a menu request is the title; those after it become entries, and a choice
 * is answered with the entry's index from zero, given twice. A page accepts one choice and ignores
 * what follows, whereas Back on a fresh page is answered each time, with FF FF. The start page
 * tests read the program's steps instead of answers.
 */
#include "document/VelmiraDoc.h"
#include "res/dialogs/Setting.h"
#include "tests/support/MainWindowTest.h"
#include "ui/textwindow/DlgShowTextInfo.h"

#include <numeric>

namespace {

using Answers = std::vector<std::string>;

class Menu : public MainWindowTest
{
protected:
    void SetUp() override
    {
        Open();
        WriteLibrary(L"TEXT", {{1, "Systems"},
                               {2, "Engine"},
                               {3, "Brakes---soundPath:brakes.wav"},
                               {4, "Live data"},
                               {5, "Actuator test"},
                               {0x00520001, "Current"}});
    }

    bool Offers(int id) const { return Control(id).IsWindowVisible() && Control(id).IsWindowEnabled(); }
};

TEST_F(Menu, APageTakesOneChoice)
{
    RequestMenu({1, 2, 3, 0xABC}, 'U');
    EXPECT_EQ(window->m_pItemMenu->GetTitle(), "Systems");
    EXPECT_EQ(window->GetMenuFlag(), 'U');
    EXPECT_EQ(Control(IDC_MAIN_MENU2).GetWindowText(), "Brakes");
    // The part of the text from the three dashes on is cut from the caption and names the click
    // sound.
    EXPECT_TRUE(window->m_btnMenu[1].m_clickSound.GetSoundPath().ends_with(L"brakes.wav"));
    EXPECT_EQ(Control(IDC_MAIN_MENU3).GetWindowText(), "Item_ID: 00000ABC not found!");
    EXPECT_FALSE(Offers(IDC_MAIN_MENU4) || Offers(IDC_BUTTON_1) || Offers(IDC_MAIN_ALL));
    EXPECT_TRUE(Offers(IDC_BUTTON_9));

    Click(IDC_MAIN_MENU3);
    // The message is sent directly, so it arrives whether or not the button is still enabled.
    window->SendMessage(WM_COMMAND, IDC_MAIN_MENU1);
    Click(IDC_MAIN_MENU10);
    EXPECT_EQ(TakeAnswers(), Answers{"1: 00 02 00 02"});
}

TEST_F(Menu, BackAnswersEveryTime)
{
    RequestMenu({1});
    EXPECT_FALSE(Offers(IDC_MAIN_MENU1));
    Click(IDC_MAIN_MENU10);
    Click(IDC_MAIN_MENU10);
    EXPECT_EQ(TakeAnswers(), (Answers{"1: FF FF 00 00", "1: FF FF 00 00"}));
}

TEST_F(Menu, EntriesBeyondTheNinthGetNoButton)
{
    std::vector<TextId> ids(12);
    std::iota(ids.begin(), ids.end(), 1);
    RequestMenu(ids);
    Click(IDC_MAIN_MENU9);
    EXPECT_EQ(TakeAnswers(), Answers{"1: 00 08 00 08"});

    // However many there are, the nine stay large enough to be used.
    ids.resize(300, 2);
    RequestMenu(ids);
    EXPECT_GE(Control(IDC_MAIN_MENU9).GetClientRect().Height(), 20);
}

TEST_F(Menu, ExtraButtonsAnswerWithTheirEntry)
{
    // The last id is entry 4 and goes to an extra button; bit 1 of the mask stands for it.
    RequestMenu({1, 2, 3, 4, 5, 0x00520001});
    EXPECT_EQ(Control(IDC_MAIN_CURR).GetWindowText(), "Current");
    EXPECT_EQ(window->GetExtraButtonMask(), 0b10u);
    Screenshot("menu");
    window->m_listDtc.InsertItem(0, "P0115");
    Click(IDC_MAIN_CURR);
    EXPECT_EQ(TakeAnswers(), Answers{"1: 00 04 00 04"});
    EXPECT_EQ(window->m_listDtc.GetItemCount(), 0);

    // One more id of the 0052 group, at number 6, leaves the page without extra buttons.
    RequestMenu({1, 2, 3, 4, 5, 0x00520001, 0x00520002});
    EXPECT_EQ(window->GetExtraButtonMask(), 0u);
}

TEST_F(Menu, ThePathFollowsTheChoicesAndStaysInItsTables)
{
    RequestMenu({1, 2, 3});
    Click(IDC_MAIN_MENU1);
    RequestMenu({1, 4, 5});
    EXPECT_EQ(window->m_pItemMenu->GetMenuPath(), "QUENTARAEngine\\");
    Click(IDC_MAIN_MENU2);
    // A page seen before takes the path back to its own level, here the first.
    RequestMenu({1, 2, 3});
    EXPECT_EQ(g_pDoc->m_nMenuPath, 0);

    for (TextId page = 100; page < 140; ++page) {
        Click(IDC_MAIN_MENU1);
        RequestMenu({1, page});
    }
    // Forty choices lead downwards, but the level stops at 29.
    EXPECT_EQ(g_pDoc->m_nMenuPath, 29);
    Click(IDC_MAIN_MENU10);
    // After Back the level drops by one even though page 200 is new.
    RequestMenu({1, 200});
    EXPECT_EQ(g_pDoc->m_nMenuPath, 28);
}

TEST_F(Menu, TheHiddenInformationCommandShowsTheHelpText)
{
    RequestMenu({1, 2});
    window->SendMessage(WM_COMMAND, IDC_BUTTON_4);
    EXPECT_TRUE(window->m_pTextBox->IsWindowVisible());
    EXPECT_NE(window->m_pTextBox->m_szShowText, "");
    window->m_pTextBox->SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(TakeAnswers(), Answers{});
}

using Items = MainWindowTest;

TEST_F(Items, APictureRequestIsAnsweredAtOnce)
{
    Request(SPT_SHOW_PICTURE);
    EXPECT_EQ(TakeAnswers(), Answers{"0: 0B"});
    EXPECT_TRUE(window->m_listMain.IsWindowVisible());
    EXPECT_TRUE(window->m_btnFixed.IsWindowVisible());
}

TEST_F(Items, TheStartPageStartsAndRestartsWithoutAsking)
{
    window->m_pItemStart->RefreshView();
    // Discards the steps up to here, so that only those of the clicks below are compared.
    TakeSteps();
    window->SendMessage(WM_COMMAND, IDC_BUTTON_2); // not in its bar
    Click(IDC_MAIN_MENU2);
    EXPECT_EQ(TakeSteps(), "500 make start 1000");
    Click(IDC_BUTTON_9);
    EXPECT_EQ(TakeSteps(), "100 await reset choose");
}

TEST_F(Items, TheStartPageOpensTheSettingsOnMenu1AndMenu10)
{
    TakeSteps();
    const auto press = [&](int button, int answer) {
        bool settings = false;
        // The dialog is modal and SendMessage returns only once it has closed, so the code that
        // inspects and closes it must be queued first. The locals it captures live until then.
        Later([&] {
            const CWindow dialog(GetActiveWindow());
            settings = dialog.GetDlgItem(IDC_SETTING_LANGUAGE).HasWindow();
            dialog.SendMessage(WM_COMMAND, answer);
        });
        window->SendMessage(WM_COMMAND, button);
        return settings;
    };
    EXPECT_TRUE(press(IDC_MAIN_MENU10, IDCANCEL));
    EXPECT_FALSE(Control(IDC_MAIN_MENU1).IsWindowVisible());
    EXPECT_TRUE(press(IDC_MAIN_MENU1, IDOK)); // which applies the language, and so shows the page's commands
    EXPECT_EQ(Control(IDC_MAIN_MENU1).GetWindowText(), "Settings");
    EXPECT_TRUE(Control(IDC_MAIN_MENU2).IsWindowVisible());
    EXPECT_EQ(TakeSteps(), "");
}

} // namespace
