/*
 * Takes the main window through start, stop, restart and exit and compares the outside steps it
 * performs, in order, as one string. The tests first set the outcome of steps, such as failing box
 * resets or a successful vehicle choice, and queue the dialog answers; then they click or send a
 * request. A successful choice leads on to the next start, while one that is not made ends in a
 * quit request. The RunSteps test differs: it starts and awaits a real sample program.
 */
#include "app/dialogs/DlgInputBox.h"
#include "app/dialogs/DlgMessageBox.h"
#include "app/help/DlgHelp.h"
#include "foundation/Log.h"
#include "foundation/paths/ProgramPaths.h"
#include "records/graph/DlgDsGraph.h"
#include "records/running/DlgDsPlayGraph.h"
#include "records/running/DlgDsPlayList.h"
#include "records/running/DlgRunRecordItems.h"
#include "records/running/DlgRunRecordList.h"
#include "screens/select/DlgDsSelect.h"
#include "tests/support/Hex.h"
#include "tests/support/MainWindowTest.h"

namespace {

class Diagnosis : public MainWindowTest
{
protected:
    // Each test begins with a running diagnosis that shows a menu of two entries. Taking the steps
    // here also empties the list, so a test sees only its own.
    void SetUp() override
    {
        Open();
        ASSERT_EQ(TakeSteps(), "make start 1000");
        ASSERT_EQ(peer->commands, std::vector<WPARAM>{DIAG_CMD_START});
        RequestMenu({1, 2});
    }
};

TEST_F(Diagnosis, ExitAsksAndADeclineChangesNothing)
{
    // Queued before the click, because the question blocks until it is answered.
    AnswerDialogs({IDCANCEL});
    Click(IDC_BTN_EXIT_1);
    AnswerDialogs({IDCANCEL});
    Click(IDC_BUTTON_9);
    EXPECT_EQ(TakeSteps(), "");
    // The menu still replies, so the diagnosis is still running.
    Click(IDC_MAIN_MENU1);
    EXPECT_EQ(TakeAnswers().size(), 1u);
}

TEST_F(Diagnosis, AStopResetsTheBoxAtMostTwiceAndStartsTheNextChoice)
{
    // Three failures are prepared but only two resets may follow. The failure does not stop the
    // vehicle choice, which succeeds and starts the next diagnosis.
    boxResets = {E_FAIL, E_FAIL, E_FAIL};
    vehicleChoices = {true};
    AppProfile().SetString(kSettings, "CarType", "AB12");
    AnswerDialogs({IDOK});
    window->SendMessage(WM_SYSCOMMAND, SC_CLOSE);

    EXPECT_EQ(TakeSteps(), "200 await reset reset choose make start 1000");
    EXPECT_EQ(AppProfile().GetString(kSettings, "CarType"), "0000");
    EXPECT_EQ(window->m_pCurItem, window->m_pItemStart);
    EXPECT_FALSE(Control(IDC_MAIN_MENU1).IsWindowVisible());
    EXPECT_TRUE(window->IsZoomed());
    EXPECT_TRUE(window->IsRunning());
}

TEST_F(Diagnosis, AStopLeavesNothingOfItsPageToTheNextVehicle)
{
    const std::string standard = Control(IDC_MAIN_DATASTREAM).GetWindowText();
    WriteLibrary(L"TEXT", {{0x1A, "Freeze frame"}});
    // The setting holds the text's number in hexadecimal, so 1A selects entry 0x1A of the library.
    AppProfile().SetString(kSettings, "DSName", "1A");
    Request(SPT_DATASTREAM_ID, Hex("0001 00000001 '1' 00"));
    ASSERT_EQ(Control(IDC_MAIN_DATASTREAM).GetWindowText(), "Freeze frame");
    Request(SPT_STREAM_SELECT_ID, Hex("0000 0001 00000001 80"));
    ASSERT_TRUE(Control(IDC_BUTTON_1).IsWindowVisible());

    vehicleChoices = {true};
    AnswerDialogs({IDOK});
    Click(IDC_BTN_EXIT_1);
    EXPECT_EQ(Control(IDC_MAIN_DATASTREAM).GetWindowText(), standard);
    EXPECT_EQ(AppProfile().GetString(kSettings, "DSName"), "");
    EXPECT_FALSE(Control(IDC_BUTTON_1).IsWindowVisible());
}

TEST_F(Diagnosis, TheNextDiagnosisMayOpenWithTheLastRequestType)
{
    // The same type and bytes are sent before and after the stop. The second must open its page
    // and be answered like a first request, not be taken for a repeat.
    const Bytes frame = Hex("0001 00000001 '1' 00");
    Request(SPT_DATASTREAM_ID, frame);
    ASSERT_EQ(TakeAnswers().size(), 1u);

    vehicleChoices = {true};
    AnswerDialogs({IDOK});
    Click(IDC_BTN_EXIT_1);
    ASSERT_TRUE(window->IsRunning());
    Request(SPT_DATASTREAM_ID, frame);
    EXPECT_EQ(window->m_pCurItem, window->m_pItemDataStream);
    EXPECT_EQ(TakeAnswers().size(), 1u);
}

TEST_F(Diagnosis, ItsOwnEndStopsWithoutAQuestion)
{
    window->SetMeter(0, 90, "90", "Speed");
    Request(SPT_EXIT_SHOW_WINDOW);
    EXPECT_EQ(Control(IDC_MAIN_NAME_A).GetWindowText(), "");
    // No vehicle choice was prepared, so the stop ends in a quit.
    EXPECT_TRUE(TakeQuitRequest());
    EXPECT_EQ(TakeSteps(), "200 await reset choose");
}

// Hidden along with the minimized main window and closed with the diagnosis, none comes back over the next one.
TEST_F(Diagnosis, ItsWindowsStayClosedWhenTheWindowMinimizedAtItsEndIsRestored)
{
    const std::pair<const char*, const CWnd*> windows[] = {
        {"message window", window->m_pMessageWnd},
        {"help", window->m_pHelpDlg},
        {"input box", window->m_pInputBox},
        {"graph", window->m_pDsGraphDlg},
        {"stream selection", window->m_pDsSelectDlg},
        {"running records", window->m_pRunRecordListDlg},
        {"running-record items", window->m_pRunRecordItemsDlg},
        {"playback list", window->m_pPlayListDlg},
        {"playback graph", window->m_pPlayGraphDlg},
    };
    for (const auto& [name, shown] : windows)
        shown->SetVisible(true);
    Minimize(true);
    // Makes sure that minimizing has really hidden every window; otherwise the last check would
    // prove nothing.
    for (const auto& [name, hidden] : windows)
        ASSERT_FALSE(hidden->IsWindowVisible()) << name << " went with the main window";

    vehicleChoices = {true};
    Request(SPT_EXIT_SHOW_WINDOW);
    PumpMessages();
    ASSERT_TRUE(window->IsRunning());
    ASSERT_FALSE(window->IsIconic());
    ShowOwnedPopups(window->Handle(), TRUE); // as Windows does when the window is restored
    for (const auto& [name, closed] : windows)
        EXPECT_FALSE(closed->IsWindowVisible()) << name;
}

TEST_F(Diagnosis, AnEndDuringTheQuestionStopsOnce)
{
    // Runs while the exit question is open: the diagnosis ends by itself, and only then is the
    // question declined. The steps must appear once, not twice.
    Later([&] {
        Request(SPT_EXIT_SHOW_WINDOW);
        AnswerDialogs({IDCANCEL});
    });
    Click(IDC_BUTTON_EXIT);
    EXPECT_TRUE(TakeQuitRequest());
    EXPECT_EQ(TakeSteps(), "200 await reset choose");
}

TEST_F(Diagnosis, TheResetWaitsForTheProgramToEndAndAFailureIsLogged)
{
    // The program ignores every close command, so the wait for its end fails and the log must say
    // so.
    closeCommandsIgnored = 99;
    // The second failure is the one logged: ERROR_OPEN_FAILED is 110, or 0x6E, which as an HRESULT
    // gives 0x8007006E.
    boxResets = {E_FAIL, HRESULT_FROM_WIN32(ERROR_OPEN_FAILED)};
    AnswerDialogs({IDOK});
    Click(IDC_BTN_EXIT_1);
    EXPECT_EQ(TakeSteps(), "200 await reset reset choose");
    EXPECT_TRUE(TakeQuitRequest());

    // Closes the log so that its text can be read from the file.
    LogClose();
    const auto logs = FindFiles(installation / L"log\\log_*.txt");
    ASSERT_EQ(logs.size(), 1U);
    EXPECT_NE(installation.Read(L"log\\" + logs[0].name)
                  .find("the box could not be reset: 0x8007006E, the diagnosis program had not ended"),
              std::string::npos);
}

TEST_F(Diagnosis, ARestartOffersToRetryAFailedReset)
{
    closeCommandsIgnored = 2;
    boxResets = {HRESULT_FROM_WIN32(ERROR_OPEN_FAILED), E_FAIL};
    AnswerDialogs({IDOK, IDOK, IDCANCEL}); // restart, retry, give up
    Click(IDC_BUTTON_9);
    // Unlike a stop, which waits once and resets twice, each retry here waits for the program's
    // end again before its reset.
    EXPECT_EQ(TakeSteps(), "100 200 300 await reset await reset choose");
}

TEST_F(Diagnosis, NothingIsServedOnceTheChoiceIsCancelled)
{
    closeCommandsIgnored = 99;
    AnswerDialogs({IDOK});
    Click(IDC_BUTTON_9);
    EXPECT_EQ(TakeSteps(), "100 200 300 await reset choose");

    // With no diagnosis left, a late request gets no reply, and the exit button neither asks nor
    // repeats any step.
    Request(SPT_NOBUTTONBOX_TEXT, Hex("'Late' 00 00"));
    window->OnButtonExit();
    EXPECT_TRUE(TakeAnswers().empty());
    EXPECT_EQ(TakeSteps(), "");
    EXPECT_TRUE(TakeQuitRequest());
}

TEST_F(Diagnosis, AStartWaitsForTheOldProgramButNotForEver)
{
    // One ignored close command costs one more round of 500 before the start goes ahead.
    closeCommandsIgnored = 1;
    window->OnStartDiagnosis();
    EXPECT_EQ(TakeSteps(), "500 500 make start 1000");

    closeCommandsIgnored = 99;
    bool told = false;
    Later([&] { told = CWindow(FindWindowW(nullptr, L"Error")).PostMessage(WM_CLOSE); });
    window->OnStartDiagnosis();
    // After six rounds the start is given up: nothing is made or started, and an error box appears
    // instead.
    EXPECT_EQ(TakeSteps(), "500 500 500 500 500 500");
    EXPECT_TRUE(told);
}

TEST_F(Diagnosis, AReselectionSkipsTheBoxReset)
{
    vehicleChoices = {true};
    window->ReselectVehicle();
    // The new choice comes first, with no wait for the program's end and no reset.
    EXPECT_EQ(TakeSteps(), "choose-afresh 500 make start 1000");
}

TEST(RunSteps, TheProgramsEndIsAwaitedEvenAfterAFailedStartButNotForEver)
{
    RunSteps steps;
    // Nothing has been started yet, so there is nothing to wait for.
    EXPECT_TRUE(steps.awaitProgramEnd(0));
    // With no front end to serve, the sample program asks for one and waits until its notice is closed.
    ASSERT_TRUE(steps.startProgram(BuildPath(L"stage\\demo\\Car\\Motor\\QUENTARA\\V1.0\\Vehicle.exe")));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(steps.awaitProgramEnd(300));
    // A wait's time-out is counted in the system's clock ticks, so it may end up to a tick before this clock says.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300 - 20));
    EXPECT_FALSE(steps.startProgram(BuildPath(L"stage\\missing\\Vehicle.exe")));
    EXPECT_FALSE(steps.awaitProgramEnd(0)) << "a failed start does not forget the program that still runs";

    CWindow notice;
    // The sample program needs time to show its notice, and closing that notice is what lets it
    // end.
    ASSERT_TRUE(WaitUntil([&] { return (notice = CWindow(FindWindowW(nullptr, L"Sample scooter"))).HasWindow(); }));
    notice.PostMessage(WM_CLOSE);
    EXPECT_TRUE(steps.awaitProgramEnd(10000));
    // Once the end has been seen, even a wait of zero succeeds.
    EXPECT_TRUE(steps.awaitProgramEnd(0));
}

class FirstStart : public MainWindowTest
{
    void SetUp() override {}
};

TEST_F(FirstStart, EachFailureLeadsBackToTheChoiceWhileTheWindowOpens)
{
    makeSelections = {false};
    programStarts = {false};
    vehicleChoices = {true, false};
    Open();
    // The first make fails and leads to a choice, which succeeds. The second make works but its
    // start fails, and the next choice is declined, which ends the run.
    EXPECT_EQ(TakeSteps(), "make await reset choose make start await reset choose");
    EXPECT_TRUE(TakeQuitRequest());
    Close();
    EXPECT_EQ(GetMainDialog(), nullptr);
}

TEST_F(FirstStart, WithoutTheSharedBlockTheWindowCanStillBeClosed)
{
    // Windows keeps events and file mappings in one namespace, so an event of this name prevents
    // the shared block from being created.
    const KernelHandle sameName(CreateEventW(nullptr, FALSE, FALSE, kShareMemName));
    // Queued first, since Open does not return until the message about the failure is closed.
    Later([] { CWindow(FindWindowW(nullptr, L"KAVRO")).PostMessage(WM_CLOSE); });
    Open();
    // Without the block a request has nothing to read and must be passed over.
    window->SendMessage(WM_DIAG_REQUEST);
    window->SendMessage(WM_COMMAND, IDC_BUTTON_EXIT);
    EXPECT_EQ(TakeSteps(), "await reset choose");
    EXPECT_TRUE(TakeQuitRequest());
}

} // namespace
