/*
 * Sends request types to a live main window and checks what its message box, input box and notice
 * do and which replies the peer receives. TakeAnswers hands over the replies gathered so far and
 * empties the list, so a second call sees only what is new. A busy box replies "0: 00", OK on the
 * question "0: 02", Cancel "0: 03", and a countdown that has run out "17: FF". Timer ticks and
 * button presses are sent as messages, so their effects are complete when the call returns.
 */
#include "app/dialogs/DlgInputBox.h"
#include "tests/support/Hex.h"
#include "tests/support/MainWindowTest.h"
#include "ui/textwindow/DlgShowTextInfo.h"

namespace {

using Answers = std::vector<std::string>;

class Dispatch : public MainWindowTest
{
protected:
    CDlgShowTextInfo& Box() const { return *window->m_pTextBox; }
    // A zero byte ends the title and another ends the text.
    void Ask() { Request(SPT_MESSAGEBOX_TEXT, Hex("03 00 'Codes' 00 'Clear them?' 00")); }
    void Busy(int type = SPT_NOBUTTONBOX_TEXT) { Request(type, Hex("'Wait' 00 'Reading' 00")); }
    // Sends a tick of timer 1 directly, so a countdown test need not wait for real seconds.
    void Tick() const { window->SendMessage(WM_TIMER, 1); }
};

TEST_F(Dispatch, ABusyBoxIsAnsweredAtOnceAndGoesWithTheNextMenu)
{
    Busy();
    // The reply comes without any user action, while the box stays on screen.
    EXPECT_EQ(TakeAnswers(), Answers{"0: 00"});
    EXPECT_TRUE(Box().IsWindowVisible());
    EXPECT_EQ(Box().m_szShowText, "Reading");
    RequestMenu({1, 2});
    EXPECT_FALSE(Box().IsWindowVisible());
}

TEST_F(Dispatch, ABusyBoxThatEndsWhileTheWindowIsMinimizedDoesNotComeBack)
{
    Busy();
    ShowOwnedPopups(window->Handle(), FALSE); // as Windows does around a minimized owner
    // The menu ends a box that is already hidden. ShowOwnedPopups(TRUE) brings back windows that
    // an earlier FALSE has hidden, so the box must lose that mark too.
    RequestMenu({1, 2});
    ShowOwnedPopups(window->Handle(), TRUE);
    EXPECT_FALSE(Box().IsWindowVisible());
}

TEST_F(Dispatch, AnOpenQuestionKeepsOtherBoxesAway)
{
    Ask();
    Busy();
    // The busy request is dropped without a reply, and the question keeps its text.
    EXPECT_EQ(TakeAnswers(), Answers{});
    EXPECT_EQ(Box().m_szShowText, "Clear them?");

    Box().SendMessage(WM_COMMAND, IDCANCEL);
    Busy();
    // Cancel gives 03; only the busy request sent after it gets its 00.
    EXPECT_EQ(TakeAnswers(), (Answers{"0: 03", "0: 00"}));

    Ask();
    RequestMenu({1, 2});
    Busy();
    EXPECT_EQ(TakeAnswers(), Answers{"0: 00"}) << "a question that a menu has hidden blocks nothing";

    // Hidden or not with a minimized main window, the question still waits for the user.
    Ask();
    Minimize(true);
    Busy();
    Minimize(false);
    EXPECT_EQ(TakeAnswers(), Answers{});
    Box().SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(TakeAnswers(), Answers{"0: 02"});
}

// The question gets a time limit: its own answer if the user is quick, else the countdown's.
TEST_F(Dispatch, ACountdownDuringAnOpenQuestionRunsOnTheQuestion)
{
    Ask();
    Busy(SPT_COUNTDOWNBOX_TEXT);
    EXPECT_EQ(TakeAnswers(), Answers{}) << "the box itself is neither shown nor answered";
    EXPECT_EQ(Box().m_nBoxKind, TEXT_QUESTION);
    ASSERT_TRUE(WaitUntil([&] { return Box().m_label.GetLines().size() == 2; }));
    EXPECT_EQ(Box().m_label.GetLines(), (std::vector<std::string>{"Clear them?", "20 second !!!"}));
    Screenshot("question-countdown");

    // Twenty ticks take the count from 20 to 0. The one reply is the countdown's; the question
    // adds none of its own.
    for (int second = 19; second >= 0; --second)
        Tick();
    EXPECT_EQ(TakeAnswers(), Answers{"17: FF"});
    // KillTimer fails when there is no such timer, so FALSE proves that the window has already
    // stopped it.
    EXPECT_FALSE(KillTimer(window->Handle(), 1));
}

TEST_F(Dispatch, TheCountdownAnswersAfterItsLastTick)
{
    Busy(SPT_COUNTDOWNBOX_TEXT);
    // A countdown box of its own is answered twice: 00 at once, and FF at the end.
    EXPECT_EQ(TakeAnswers(), Answers{"0: 00"});
    ASSERT_TRUE(WaitUntil([&] { return Box().m_label.GetLines().size() == 2; }));
    EXPECT_EQ(Box().m_label.GetLines(), (std::vector<std::string>{"Reading", "20 second !!!"}));

    // Nineteen ticks leave the count at 1 with no reply yet; the twentieth shows 0 and sends it.
    for (int second = 19; second > 0; --second)
        Tick();
    EXPECT_EQ(TakeAnswers(), Answers{});
    Tick();
    EXPECT_EQ(Box().m_label.GetLines().back(), "0 second !!!");
    EXPECT_EQ(TakeAnswers(), Answers{"17: FF"});
    EXPECT_FALSE(KillTimer(window->Handle(), 1));
}

TEST_F(Dispatch, TheNextRequestMayComeFromInsideAnAnswer)
{
    // The callback runs while the first answer is being delivered, so the menu arrives inside the
    // handling of the countdown request. That request must not show its box or keep its timer
    // afterwards. The size check lets the callback act on the first answer only.
    peer->onAnswer = [&] {
        if (peer->answers.size() == 1)
            RequestMenu({1, 2});
    };
    Busy(SPT_COUNTDOWNBOX_TEXT);
    EXPECT_FALSE(Box().IsWindowVisible());
    EXPECT_FALSE(KillTimer(window->Handle(), 1)) << "the menu has ended the countdown";

    // Empties the list so that the next answer counts as the first again.
    TakeAnswers();
    peer->onAnswer = [&] {
        if (peer->answers.size() == 1)
            Ask();
    };
    // OK triggers a second question while the first is still being closed; the box must stay open
    // for it, and Cancel then answers the second.
    Ask();
    Box().SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(Box().IsWindowVisible());
    Box().SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(TakeAnswers(), (Answers{"0: 02", "0: 03"}));
}

TEST_F(Dispatch, EachInputRequestOpensTheInputBox)
{
    for (const int type : {SPT_INPUTBOX_TEXT, SPT_INPUTSTRING, SPT_INPUT_NUMBER_EX, SPT_INPUTSTRING_EX}) {
        Request(type, ByteVector(40));
        EXPECT_TRUE(window->m_pInputBox->IsWindowVisible()) << type;
        window->m_pInputBox->SendMessage(WM_COMMAND, IDCANCEL);
        EXPECT_EQ(TakeAnswers().size(), 1u) << type;
    }
}

TEST_F(Dispatch, TheBoxIdentifiesItselfBeforeTheStartCommand)
{
    struct Listener : DiagnosisPeer
    {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // Records a block only while no command has arrived, so a filled block proves the
            // order.
            if (message == WM_COPYDATA && commands.empty()) {
                const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
                sender = reinterpret_cast<HWND>(wParam);
                block.U32LE(data.dwData).Append({static_cast<const std::uint8_t*>(data.lpData), data.cbData});
            }
            return DiagnosisPeer::WindowProc(message, wParam, lParam);
        }
        HWND sender = nullptr;
        ByteWriter block;
    };

    // The fixture's peer goes first, leaving the listener as the only one when the request is
    // sent.
    peer.reset();
    Listener listener;
    listener.WriteRequest(SPT_DIAGNOSIC_RUNNING, {});
    CWindow(FindWindowW(L"#32770", L"KAVRO")).SendMessage(WM_DIAG_REQUEST);
    EXPECT_EQ(listener.sender, window->Handle());
    EXPECT_EQ(listener.block.Data(), ByteWriter().Field("TQSN", 4 + 44).Data());
    EXPECT_EQ(listener.commands, std::vector<WPARAM>{DIAG_CMD_START});
}

TEST_F(Dispatch, UnknownTypesChangeNothing)
{
    RequestMenu({1, 2});
    for (const int type : {0, 12, 14, 99, 200})
        Request(type, Hex("01 02 03"));
    EXPECT_EQ(window->m_pCurItem, window->m_pItemMenu);
    EXPECT_EQ(TakeAnswers(), Answers{});
}

TEST_F(Dispatch, TheNoticeIsAWindowOfItsOwn)
{
    peer->WriteRequest(0, ByteWriter().Zeros(100).Text("Notice").Text("Flashing").Data());
    // The 100 matches the zero bytes written in front of the two texts.
    window->SendMessage(WM_DIAG_SHOWBOX, 100);
    EXPECT_TRUE(IsWindowVisible(FindWindowW(nullptr, L"Notice")));
    EXPECT_TRUE(Box().IsWindowVisible());
    EXPECT_EQ(TakeAnswers(), Answers{});
    window->SendMessage(WM_DIAG_CLOSEBOX);
    // A second close finds no notice and must do no harm.
    window->SendMessage(WM_DIAG_CLOSEBOX);
    EXPECT_FALSE(FindWindowW(nullptr, L"Notice"));
}

} // namespace
