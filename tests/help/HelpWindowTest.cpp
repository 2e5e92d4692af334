#include "app/help/DlgHelp.h"
#include "res/dialogs/Help.h"
#include "tests/controls/Stage.h"
#include "tests/support/Installation.h"
#include "tests/support/Waiting.h"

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
