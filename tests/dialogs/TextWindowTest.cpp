#include "res/dialogs/TextWindow.h"
#include "foundation/ini/IniFile.h"
#include "foundation/link/ShareMem.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"
#include "tests/support/DiagnosisPeer.h"
#include "tests/support/Installation.h"
#include "tests/support/MovieStandIn.h"
#include "tests/support/Waiting.h"
#include "ui/textwindow/DlgShowTextInfo.h"
#include "ui/textwindow/MessageBoxes.h"

#include <gtest/gtest.h>

namespace {

struct TextWindow : testing::Test
{
    TextWindow() { box->Create(); }

    void Click(int id) const { box->GetDlgItem(id).SendMessage(BM_CLICK); }

    TestInstallation installation;
    DiagnosisPeer peer;
    WindowPtr<CDlgShowTextInfo> box = MakeWindow<CDlgShowTextInfo>();
};

} // namespace

TEST(TextInfoStyle, PacksAndReadsItsFields)
{
    const struct
    {
        TextInfoStyle style;
        std::uint32_t word;
        int kind, buttons;
        bool join, reply;
    } cases[] = {
        {MakeTextInfoStyle(TEXT_QUESTION, BUTTONS_YES_NO, false, true), 0x80000302, TEXT_QUESTION, 3, false, true},
        {MakeBusyTextStyle(true), 0x80000000, TEXT_BUSY, 0, false, true},
        {MakeQuestionTextStyle(false, BUTTONS_RETRY_CANCEL), 0x00000402, TEXT_QUESTION, 4, false, false},
        {MakeTextInfoStyle(0x101, 0x107, true, false), 0x40000701, TEXT_INFO, 7, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.style, c.word);
        EXPECT_EQ(GetTextStyleKind(c.style), c.kind) << c.word;
        EXPECT_EQ(GetTextStyleButtons(c.style), c.buttons) << c.word;
        EXPECT_EQ(GetTextStyleJoinLines(c.style), c.join) << c.word;
        EXPECT_EQ(GetTextStyleReply(c.style), c.reply) << c.word;
        EXPECT_EQ(HasValidTextStyleButtons(c.style), c.buttons <= BUTTONS_ACKNOWLEDGE) << c.word;
    }
    EXPECT_TRUE(GetTextInfoButtonSet(5).empty() && GetTextInfoButtonSet(8).empty() && GetTextInfoButtonSet(-1).empty());
}

TEST_F(TextWindow, ASetBeyondTheTableShowsNoButtonAndAnswersZero)
{
    box->m_nBoxKind = TEXT_QUESTION;
    box->m_nButtonSet = 9;
    box->ShowText();
    EXPECT_FALSE(box->GetDlgItem(IDC_TEXT_FIRST).IsWindowVisible() ||
                 box->GetDlgItem(IDC_TEXT_SECOND).IsWindowVisible());
    Click(IDC_TITLE_CLOSE);
    ASSERT_EQ(peer.answers.size(), 1U);
    EXPECT_EQ(peer.answers[0].payload, ByteVector{0});
}

TEST_F(TextWindow, EachButtonAnswersItsCodeOnce)
{
    const struct
    {
        int set, control;
        const char* caption;
        std::uint8_t answer;
    } cases[] = {
        {1, IDC_TEXT_FIRST, "OK", 0},  {1, IDC_TITLE_CLOSE, "", 0},  {2, IDC_TEXT_SECOND, "Cancel", 1},
        {3, IDC_TEXT_FIRST, "Yes", 2}, {3, IDC_TITLE_CLOSE, "", 3},  {4, IDC_TEXT_FIRST, "Retry", 4},
        {6, IDC_TEXT_FIRST, "OK", 5},  {0, IDC_TEXT_FIRST, "OK", 0},
    };
    for (const auto& c : cases) {
        peer.answers.clear();
        box->m_nBoxKind = TEXT_QUESTION;
        box->m_nButtonSet = c.set;
        box->ShowText();
        EXPECT_EQ(box->GetResult(), RESULT_NONE);
        EXPECT_EQ(box->GetDlgItem(c.control).GetWindowText(), c.caption);
        Click(c.control);
        box->SendMessage(WM_COMMAND, IDOK);

        ASSERT_EQ(peer.answers.size(), 1U) << c.set;
        EXPECT_EQ(peer.answers[0].payload, ByteVector{c.answer}) << c.set;
        EXPECT_FALSE(box->IsWindowVisible());
    }
}

TEST_F(TextWindow, ABusyNoticeAnswersAtOnceAndStaysOpen)
{
    box->SetText("Reading...", "Engine", MakeBusyTextStyle(true));
    box->SendMessage(WM_COMMAND, IDCANCEL);
    box->SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(box->IsWindowVisible());
    ASSERT_EQ(peer.answers.size(), 1U);
    EXPECT_EQ(peer.answers[0].payload, ByteVector{0});
}

TEST(TextWindowMovie, ABusyNoticePlaysTheMovieOfTheSettingsUnderItsText)
{
    const TestInstallation installation;
    const MovieStandIn player;
    const Path movie = installation.Write(L"wait.swf", "FWS wait");
    IniSetString(kSettings, "aniswf", "/wait.swf", GetProfilePath());
    CDlgShowTextInfo box;
    box.Create();

    box.SetText("Reading...", "", MakeBusyTextStyle(false));
    EXPECT_EQ(player.Calls(), (std::vector<std::string>{"Movie=" + ToText(movie, CP_UTF8), "ScaleMode=2", "Play()"}));
    EXPECT_EQ(player.Movies(), std::vector<std::string>{"FWS wait"});
    const CWindow pane = box.GetDlgItem(1050);
    const CRect text = box.m_label.GetRectInParent();
    EXPECT_EQ(pane.GetWindowText(), "MyFlashTimer");
    EXPECT_EQ(pane.GetRectInParent(), CRect(text.left, text.bottom, text.right, text.bottom + 30));

    player.Forget();
    box.SetText("Clear?", "", MakeQuestionTextStyle(false, BUTTONS_YES_NO));
    EXPECT_EQ(player.Calls(), std::vector<std::string>{"Stop()"});
    EXPECT_FALSE(pane.IsWindowVisible());
}

TEST_F(TextWindow, MayBeReplacedFromInsideItsAnswer)
{
    peer.onAnswer = [&] {
        EXPECT_TRUE(box->m_nBoxKind == TEXT_BUSY || box->GetResult() == RESULT_YES);
        box = MakeWindow<CDlgShowTextInfo>();
        box->Create();
    };
    box->SetText("Clear?", "", MakeQuestionTextStyle(true, BUTTONS_YES_NO));
    Click(IDC_TEXT_FIRST);
    box->SetText("Clearing", "", MakeBusyTextStyle(true));
    EXPECT_EQ(peer.answers.size(), 2U);
}

TEST_F(TextWindow, PagingReachesEveryLineOfALongText)
{
    std::string text;
    for (int line = 0; line < 200; ++line)
        text += Format("line %d\n", line);
    box->SetText(text, "", MakeTextInfoStyle(TEXT_INFO, 0, false, false));
    const auto topAfter = [&](UINT code) {
        box->SendMessage(WM_VSCROLL, code);
        return box->m_label.GetLines().front();
    };
    EXPECT_EQ(topAfter(SB_PAGEDOWN), Format("line %d", box->m_label.GetLinesPerPage()));
    EXPECT_EQ(topAfter(SB_BOTTOM), "line 199");
    EXPECT_EQ(topAfter(SB_LINEDOWN), "line 199");
    EXPECT_EQ(topAfter(SB_TOP), "line 0");
    EXPECT_EQ(topAfter(SB_PAGEUP), "line 0");
    EXPECT_LE(box->GetWindowRect().bottom, box->GetWorkArea().bottom);
}

TEST_F(TextWindow, MeasuresALineOfNarrowLettersAsAverageOnes)
{
    CClientDC dc(box->m_label);
    const auto font = dc.Select(box->m_label.GetTextFont());
    const int average = dc.GetTextMetrics().tmAveCharWidth;
    const std::string narrow(20, 'i');
    const std::string wide(20, 'W');
    ASSERT_LT(dc.GetTextExtent(narrow).cx, 20 * average);
    ASSERT_GT(dc.GetTextExtent(wide).cx, 20 * average);

    box->m_label.SetText(narrow + "\\n" + std::string(5, 'W'));
    EXPECT_EQ(box->m_label.GetTextSize().cx, 20 * average + 30);
    box->m_label.SetText(narrow + "\\n" + wide);
    EXPECT_EQ(box->m_label.GetTextSize().cx, dc.GetTextExtent(wide).cx + 30);
}

TEST_F(TextWindow, ReservesTheLineGapsByTheTextsHeight)
{
    CClientDC dc(box->m_label);
    const auto font = dc.Select(box->m_label.GetTextFont());
    const int line = dc.GetTextMetrics().tmHeight + dc.GetTextMetrics().tmExternalLeading;
    const int step = dc.GetTextMetrics().tmHeight + 5;
    for (const int lines : {1, 3, 8}) {
        std::string text = "Engine";
        for (int more = 1; more < lines; ++more)
            text += "\\nEngine";
        box->m_label.SetText(text);
        const int gaps = (lines * line + step - 1) / step;
        EXPECT_EQ(box->m_label.GetTextSize().cy, lines * line + 5 * gaps + 40) << lines;
        EXPECT_TRUE(lines < 8 || gaps < lines) << "eight lines get fewer gaps than lines";
    }
}

TEST_F(TextWindow, AMessageBoxReturnsTheCodeAndKeepsItFromThePeer)
{
    Later([] { CWindow(FindWindowW(nullptr, L"Box")).PostMessage(WM_KEYDOWN, VK_ESCAPE); });
    EXPECT_EQ(MessageBoxText(nullptr, "Sure?", "Box", 0x0100 | BUTTONS_YES_NO), RESULT_NO);
    Later([] { CWindow(FindWindowW(nullptr, L"Box")).PostMessage(WM_KEYDOWN, VK_RETURN); });
    EXPECT_EQ(MessageBoxText(nullptr, "Again?", "Box", BUTTONS_RETRY_CANCEL), RESULT_RETRY);
    EXPECT_EQ(MessageBoxText(nullptr, "", "", 7), RESULT_NONE);
    EXPECT_TRUE(peer.answers.empty());
}

TEST_F(TextWindow, EveryKindHoldsItsTextInEveryScript)
{
    const std::pair<int, std::wstring> texts[] = {
        {LANGUAGE_EN, L"Switch the ignition off, wait ten seconds & switch it on again. "},
        {LANGUAGE_RU, L"Выключите зажигание, подождите десять секунд и включите снова. "},
        {LANGUAGE_CN, L"请关闭点火开关，等待十秒（约）后再打开，然后检查ECU连接。"},
    };
    for (const auto& [language, text] : texts) {
        installation.UseLanguage(language);
        for (const int kind : {TEXT_BUSY, TEXT_INFO, TEXT_QUESTION}) {
            box->SetText(ToText(text + L"\\n" + text + text + text), "", MakeTextInfoStyle(kind, 3, false, false));
            Screenshot(Format("text-%d-%d", language, kind));
            EXPECT_GE(box->m_label.GetClientRect().Height(), box->m_label.GetTextSize().cy);
            EXPECT_EQ(box->GetDlgItem(IDC_TEXT_FIRST).IsWindowVisible(), kind == TEXT_QUESTION);
        }
    }
}
