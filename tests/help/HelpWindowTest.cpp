#include "app/help/DlgHelp.h"
#include "platform/Unicode.h"
#include "res/dialogs/Help.h"
#include "tests/controls/Stage.h"
#include "tests/support/Installation.h"
#include "tests/support/Waiting.h"
#include "ui/help/HelpFiles.h"

#include <gtest/gtest.h>

TEST(HelpWindow, ShowsAndScrollsThePageOfATopicButNothingOutsideItsFolder)
{
    const TestInstallation installation;
    installation.Write(L"HelpFile\\Help_EN.ini", "##{Basics}\r\n[Start]\r\nConnecting:conn\r\nOutside:..\\secret\r\n");
    std::string page =
        "##Connect the box to the vehicle's diagnosis socket, then switch the ignition on and wait until "
        "the lamp on the box stops flashing.\r\n[BITMAP]gauge.bmp\r\n[BITMAP]..\\gauge.bmp\r\n";
    for (int line = 0; line < 100; ++line)
        page += "Step " + std::to_string(line) + "\r\n";
    installation.Write(L"HelpFile\\conn.txt", page);
    installation.Write(L"secret.txt", page);
    for (const wchar_t* path : {L"HelpFile\\gauge.bmp", L"gauge.bmp"})
        CPaletteBitmap(CBitmap::FromResource(IDB_GAUGE_FULL)).SaveToFile(installation / path);

    CDlgHelp help;
    help.Create();
    help.SetVisible(true);
    auto& topics = dynamic_cast<CTreeCtrl&>(*CWnd::FromHandle(help.GetDlgItem(IDC_HELP_TOPICS).Handle()));
    const auto& view = dynamic_cast<CHelpView&>(*CWnd::FromHandle(help.GetDlgItem(IDC_HELP_PAGE).Handle()));
    const auto press = [&](int id, int times = 1) {
        while (times-- > 0)
            help.SendMessage(WM_COMMAND, id);
    };

    const HTREEITEM leaf =
        topics.GetNextItem(topics.GetNextItem(topics.GetNextItem(nullptr, TVGN_ROOT), TVGN_CHILD), TVGN_CHILD);
    topics.SelectItem(leaf);
    press(IDOK);
    Screenshot("help");
    const auto titleInk = [&](int top, int bottom) {
        return Stage::CountPixels(help, {45, top, 400, bottom}, RGB(255, 255, 255));
    };
    EXPECT_GT(titleInk(0, 6), 0) << "the title stands at the top of its band";
    EXPECT_EQ(titleInk(20, 30), 0);
    const CFont pageFont(L"Arial", 18);
    CClientDC dc(view);
    const auto font = dc.Select(pageFont);
    const int onePicture = 10 + 92;
    EXPECT_EQ(view.m_nLineCount, (102 * dc.GetTextMetrics().tmHeight + onePicture - 485) / 18 + 1);
    press(IDC_HELP_NEXT, 200);
    EXPECT_EQ(view.m_nFirstLine, view.m_nLineCount);
    press(IDC_HELP_PREVIOUS, 200);
    EXPECT_EQ(view.m_nFirstLine, 0);

    topics.SelectItem(topics.GetNextItem(leaf, TVGN_NEXT));
    press(IDOK);
    EXPECT_EQ(view.m_nLineCount, 0);

    press(IDCANCEL);
    EXPECT_TRUE(help.IsWindowVisible());
    press(IDC_HELP_RETURN);
    EXPECT_FALSE(help.IsWindowVisible());
}

// Taiwan reads the Chinese help, written in 936, and Russian the English one, written in 1252. Index and pages go
// from their own code page to the screen, so that the simplified letters, which Big5 lacks, are shown, and a topic
// named with them still finds its page.
TEST(HelpWindow, ShowsTheHelpOfAnotherLanguageInItsOwnCodePage)
{
    const TestInstallation installation;
    const auto chinese = [](const wchar_t* text) { return ToText(text, 936); };
    installation.Write(L"HelpFile\\Help_cn.ini", "##{" + chinese(L"基本") + "}\r\n[" + chinese(L"读取故障码") +
                                                     "]\r\n" + chinese(L"数据流") + ":" + chinese(L"诊断") + "\r\n");
    installation.Write(L"HelpFile\\诊断.txt", "##" + chinese(L"诊断数据流") + "\r\n");
    installation.Write(L"HelpFile\\Help_EN.ini", "##{Prices}\r\n[In \x80]\r\nThe list:en\r\n");
    installation.Write(L"HelpFile\\en.txt", "##12 \x80 each\r\n");

    struct Case
    {
        int language;
        std::vector<std::wstring> topics;
        std::wstring page;
    };
    for (const Case& shown : {Case{LANGUAGE_HK, {L"基本", L"读取故障码", L"数据流:诊断"}, L"诊断数据流"},
                              Case{LANGUAGE_RU, {L"Prices", L"In €", L"The list:en"}, L"12 € each"}}) {
        installation.UseLanguage(shown.language);
        CDlgHelp help;
        help.Create();
        help.SetVisible(true);
        auto& tree = dynamic_cast<CTreeCtrl&>(*CWnd::FromHandle(help.GetDlgItem(IDC_HELP_TOPICS).Handle()));
        const auto& view = dynamic_cast<CHelpView&>(*CWnd::FromHandle(help.GetDlgItem(IDC_HELP_PAGE).Handle()));
        std::vector<std::wstring> topics;
        HTREEITEM leaf = nullptr;
        for (HTREEITEM item = tree.GetNextItem(nullptr, TVGN_ROOT); item; item = tree.GetNextItem(item, TVGN_CHILD))
            topics.push_back(tree.GetWideItemText(leaf = item));
        EXPECT_EQ(topics, shown.topics) << shown.language;

        tree.SelectItem(leaf);
        help.SendMessage(WM_COMMAND, IDOK);
        EXPECT_NE(view.m_nLineCount, 0) << "the page of the topic was found, in " << shown.language;
        const auto page = ReadWholeFile(
            HelpFilePath(ToText(topics.back().substr(topics.back().find(L':') + 1) + L".txt", HelpCodePage())));
        ASSERT_TRUE(page) << shown.language;
        EXPECT_EQ(ToWide(ParseHelpPage(*page).at(0).text, HelpCodePage()), shown.page) << shown.language;
    }
}
