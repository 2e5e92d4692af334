/*
 * Runs the real main window inside the test process, with the outside world played by the test.
 * Open sets the globals and creates the window with the lambdas from PlayedSteps, which note each
 * call and use the outcomes that the test has queued. A successful start creates the peer, which
 * Request and TakeAnswers need; a later pause removes it once enough close commands have reached
 * it.
 */
#include "tests/support/MainWindowTest.h"

#include "document/VelmiraDoc.h"
#include "foundation/language/Language.h"
#include "foundation/language/LanguageFiles.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Text.h"
#include "tools/data/LibraryWriter.h"

#include <algorithm>

namespace {

constexpr wchar_t kVersionFolder[] = L"Car\\Motor\\QUENTARA\\V1.00\\";

template <class Result>
Result Next(std::deque<Result>& queue, Result otherwise)
{
    if (queue.empty())
        return otherwise;
    const Result next = queue.front();
    queue.pop_front();
    return next;
}

// The start screen's place: a window of its own, which the window manager shows and gives the focus to. Under Wine
// the main window hears of its own minimize from the window manager, later; had it been restored by then, that late
// word would minimize it again. The window manager acts in order, so once it has focused this window, which was shown
// after the minimize, it has told of the minimize too.
class StartScreenStandIn : public CWnd
{
public:
    StartScreenStandIn()
    {
        const CSize size(400, 300);
        if (CreateEx(0, nullptr, WS_OVERLAPPEDWINDOW, {{}, size}, CWindow()))
            ShowWindow(SW_SHOW);
    }

    bool Focused() const { return m_focused; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Wine's way of asking whether a window that the window manager focuses may become active.
        if (message == WM_MOUSEACTIVATE && lParam == MAKELPARAM(HTMENU, WM_LBUTTONDOWN))
            m_focused = true;
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    bool m_focused = false;
};

BOOL CALLBACK FindEnabledDialog(HWND window, LPARAM found)
{
    // A modal dialog disables its owner, so the check for an enabled window passes over the
    // dialogs beneath the innermost one.
    if (!IsWindowVisible(window) || !IsWindowEnabled(window) || !dynamic_cast<CDialog*>(CWnd::FromHandle(window)))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

} // namespace

void MainWindowTest::Open()
{
    // An empty file will do, as the played start only checks that the program's file exists and
    // never runs it.
    installation.Write(Path(kVersionFolder) + L"Vehicle.exe", "");
    g_szDiagPath = installation / kVersionFolder;
    g_szCarTypeKey = L"QUENTARA";
    g_pDoc = CreateGlobalDocument();
    CDialog::SetDialogBkColor(kGroundColor, RGB(0, 0, 0));

    window = MakeWindow<CVelmiraDlg>(PlayedSteps());
    ASSERT_TRUE(window->Create());
    if (peer)
        PumpMessages();
}

void MainWindowTest::Close()
{
    // The window goes before the peer, because its steps refer to the peer. A quit request still
    // queued is then taken out, or it would reach the next test on this thread.
    window.reset();
    peer.reset();
    TakeQuitRequest();
}

RunSteps MainWindowTest::PlayedSteps()
{
    RunSteps steps;
    steps.selectMake = [this] {
        NoteStep("make");
        return Next(makeSelections, true);
    };
    steps.resetBox = [this] {
        NoteStep("reset");
        return Next<HResult>(boxResets, S_OK);
    };
    steps.selectVehicle = [this](bool restore) {
        NoteStep(restore ? "choose" : "choose-afresh");
        const StartScreenStandIn startScreen;
        EXPECT_TRUE(WaitUntil([&] { return startScreen.Focused(); }))
            << "the window manager did not focus the start screen's stand-in";
        return Next(vehicleChoices, false);
    };
    steps.startProgram = [this](const Path& program) {
        NoteStep("start");
        // Next stands first, so that a queued result is used up even when the file is missing.
        if (Next(programStarts, true) && IsFile(program))
            peer.emplace();
        return peer.has_value();
    };
    steps.awaitProgramEnd = [this](int) {
        NoteStep("await");
        return !peer.has_value();
    };
    steps.pause = [this](int milliseconds) {
        NoteStep(std::to_string(milliseconds));
        // No time passes here: the pause only hands the peer its waiting messages, which lets it
        // receive commands although both sides share one thread.
        for (MSG message; peer && PeekMessageW(&message, peer->Handle(), 0, 0, PM_REMOVE);)
            DispatchMessageW(&message);
        // With closeCommandsIgnored at 1, the first close command leaves the peer running, as 1 >
        // 1 is false, and the second ends it.
        if (peer && std::ranges::count(peer->commands, DIAG_CMD_CLOSE) > closeCommandsIgnored)
            peer.reset();
    };
    return steps;
}

void MainWindowTest::WriteLibrary(const Path& name, const std::map<TextId, std::string>& texts) const
{
    std::vector<SourceText> source;
    for (const auto& [id, text] : texts)
        source.push_back({.id = id, .text = text});
    WriteWholeFile(ComposeLangPath(g_szDiagPath, name, L".DAT", GetCurLanguage()),
                   WriteTextLibrary(source, LibraryFormat::Plain, false));
}

void MainWindowTest::Request(int type, Bytes payload)
{
    // The packet has to be in place before the message announces it. SendMessage returns only when
    // the window has handled the request; without a peer, value() throws.
    peer.value().WriteRequest(type, payload);
    window->SendMessage(WM_DIAG_REQUEST);
}

void MainWindowTest::RequestMenu(const std::vector<TextId>& ids, std::uint8_t flag)
{
    ByteWriter payload;
    // Four zero bytes, a 16-bit count, 32 bits for each id and the flag: two ids make 4 + 2 + 8 +
    // 1 = 15 bytes.
    payload.Zeros(4).U16BE(ids.size());
    for (const TextId id : ids)
        payload.U32BE(id);
    Request(SPT_MENU_ID, payload.U8(flag).Data());
}

std::vector<std::string> MainWindowTest::TakeAnswers()
{
    std::vector<std::string> texts;
    for (const DiagnosisPeer::Answer& answer : std::exchange(peer.value().answers, {})) {
        texts.push_back(Format("%d:", answer.replyType));
        for (const std::uint8_t byte : answer.payload)
            texts.back() += Format(" %02X", byte);
    }
    return texts;
}

void MainWindowTest::Minimize(bool minimized) const
{
    window->ShowWindow(minimized ? SW_MINIMIZE : SW_RESTORE);
    ShowOwnedPopups(window->Handle(), !minimized); // which Wine leaves out
}

void MainWindowTest::Click(int id) const
{
    const CWindow button = Control(id);
    if (button.IsWindowVisible() && button.IsWindowEnabled())
        window->SendMessage(WM_COMMAND, id, button.Handle());
}

void MainWindowTest::AnswerDialogs(std::deque<int> buttons)
{
    // Call this before the dialog opens, since a modal dialog holds up its caller. Each round
    // presses one button and passes the rest to a new round, so two buttons take two rounds; an
    // empty list still presses IDCANCEL once.
    Later([buttons]() mutable {
        HWND dialog = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), FindEnabledDialog, reinterpret_cast<LPARAM>(&dialog));
        CWindow(dialog).SendMessage(WM_COMMAND, Next(buttons, IDCANCEL));
        if (!buttons.empty())
            AnswerDialogs(buttons);
    });
}

bool MainWindowTest::TakeQuitRequest()
{
    bool quit = false;
    // Delivers what is waiting until WM_QUIT turns up or the queue is empty; it does not wait for
    // new messages.
    for (MSG message; !quit && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        quit = message.message == WM_QUIT;
        DeliverMessage(message);
    }
    return quit;
}
