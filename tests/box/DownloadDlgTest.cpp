// The dialog and its worker through the real port, against the simulated box at line speed.
#include "box/DownloadDlg.h"
#include "platform/Unicode.h"
#include "res/dialogs/Download.h"
#include "tests/support/SimulatedBox.h"
#include "tests/support/Waiting.h"
#include "ui/textwindow/DlgShowTextInfo.h"
#include "ui/textwindow/MessageBoxes.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Texts = std::vector<std::string>;

namespace {

// The id of the label that holds the text in the system's own message box.
constexpr int kSystemBoxText = 0xFFFF;

// Reads and closes every message box, skinned or not, that this thread shows meanwhile.
class MessageReader : CWnd
{
public:
    // The window stays hidden and exists for its timer. A modal dialog's message loop delivers the
    // ticks, so boxes are read and onTick runs while the test itself is stuck in DoModal.
    explicit MessageReader(std::function<void()> onTick = [] {}) : m_onTick(std::move(onTick))
    {
        CreateEx(0, nullptr, WS_POPUP, {}, CWindow());
        SetTimer(1, 20);
    }

    Texts texts;

private:
    void OnTimer(UINT_PTR) override
    {
        EnumThreadWindows(GetCurrentThreadId(), Read, reinterpret_cast<LPARAM>(this));
        m_onTick();
    }

    static BOOL CALLBACK Read(HWND window, LPARAM reader)
    {
        const CWindow box(window);
        // A skinned box is known by the class of its window object and a system one by its label;
        // any other window of the thread is passed over.
        const auto* const skinned = dynamic_cast<CDlgShowTextInfo*>(FromHandle(window));
        const CWindow label = box.GetDlgItem(kSystemBoxText);
        if (box.IsWindowVisible() && (skinned || label.HasWindow())) {
            reinterpret_cast<MessageReader*>(reader)->texts.push_back(skinned ? skinned->m_szShowText
                                                                              : label.GetWindowText());
            // Sent and not posted, so the box has dealt with the OK before the search goes on and
            // is not read again on the next tick.
            box.SendMessage(WM_COMMAND, IDOK);
        }
        return TRUE;
    }

    std::function<void()> m_onTick;
};

struct DownloadDlg : testing::Test
{
    // Shows the dialog until it closes. The reader lives for just this call, so messages holds the
    // texts of the latest run only.
    int Run(std::function<void()> onTick = [] {})
    {
        const MessageReader reader(std::move(onTick));
        const int result = dialog.DoModal();
        messages = reader.texts;
        return result;
    }

    // Call it before Run. The choice stays with the dialog, so later runs send the program again.
    void SendProgram(const std::string& content)
    {
        dialog.m_downloadProgram = true;
        dialog.m_programFile = installation.Write(L"DOWNLOAD.BIN", content);
    }

    TestInstallation installation;
    CDownloadDlg dialog{L"bmw"};
    Texts messages;
};

TEST_F(DownloadDlg, EndsWithOkOnceTheBoxHasTheMake)
{
    const SimulatedBox box(1, {"gap=40"});
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(box.Frames(), Texts{"55 AA 00 05 FF FA 06"});
    EXPECT_EQ(box.Make(), 6);

    EXPECT_EQ(Run(), IDOK) << "the make is already selected";
    // Two runs but one reset: the first could select at once, while the second found the box taken
    // and had to free it first.
    EXPECT_EQ(box.Resets(), 1);
    EXPECT_EQ(box.Make(), 6);
    EXPECT_EQ(messages, Texts{});
}

TEST_F(DownloadDlg, SaysSoWhenTheBoxStaysSilent)
{
    const SimulatedBox box(1, {"silent=1"});
    Later([] { Screenshot("make-selection"); });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(messages, Texts{LoadText(IDT_MAKE_SELECTION_FAILED)});
    EXPECT_EQ(box.Frames().size(), 1u + 6 * 2);
}

TEST_F(DownloadDlg, SaysSoWhenThePortIsMissingOrVanishes)
{
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(messages, Texts{LoadText(IDT_BOX_PORT_FAILED)});

    // The box takes the first frame and then its port is gone. That must be told as a port
    // failure, not as the silence of the test above.
    const SimulatedBox box(1, {"unplug-at=1"});
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(messages, Texts{LoadText(IDT_BOX_PORT_FAILED)});
}

TEST_F(DownloadDlg, EveryWayToCancelIsPromptAndSilent)
{
    const SimulatedBox box(1, {"silent=1"});
    // The last number is how many frames of its run the box must have before the cancel is sent,
    // which decides what the worker is doing at that moment. The system uses the low four bits of
    // a WM_SYSCOMMAND value for itself, so SC_CLOSE | 2 must close as well.
    const std::tuple<UINT, WPARAM, std::size_t> ways[] = {{WM_COMMAND, IDC_DOWNLOAD_STOP, 2}, // inside the reset
                                                          {WM_COMMAND, IDC_TITLE_CLOSE, 1},
                                                          {WM_SYSCOMMAND, SC_CLOSE | 2, 1},
                                                          {WM_KEYDOWN, VK_ESCAPE, 1}};
    for (const auto& way : ways) {
        // All four runs share one box, whose frames add up, so the target starts from those
        // already there.
        const std::size_t frames = box.Frames().size() + std::get<2>(way);
        std::optional<std::chrono::steady_clock::time_point> cancelled;
        EXPECT_EQ(Run([&] {
                      // The tick comes every 20 ms, and the optional makes sure that only the
                      // first one past the target cancels. Were none to do so, value() below would
                      // throw.
                      if (!cancelled && box.Frames().size() >= frames) {
                          cancelled = std::chrono::steady_clock::now();
                          dialog.PostMessage(std::get<0>(way), std::get<1>(way));
                      }
                  }),
                  IDCANCEL);
        EXPECT_LT(std::chrono::steady_clock::now() - cancelled.value(), Scaled(1s));
        // No frame may follow the cancel, so the worker must have stopped and not just the dialog
        // closed.
        EXPECT_EQ(box.Frames().size(), frames);
        EXPECT_EQ(messages, Texts{});
    }
}

TEST_F(DownloadDlg, EnterDoesNothing)
{
    const SimulatedBox box(1, {"already-selected=1"});
    // The key goes to the Stop button on every tick. If Enter pressed it, the run would end with
    // IDCANCEL and the make would not be set.
    EXPECT_EQ(Run([&] { dialog.GetDlgItem(IDC_DOWNLOAD_STOP).PostMessage(WM_KEYDOWN, VK_RETURN); }), IDOK);
    EXPECT_EQ(box.Make(), 6);
}

TEST_F(DownloadDlg, SendsAProgramAndKeepsTheBoxsVersion)
{
    const SimulatedBox box;
    const std::string program(600, 'p');
    SendProgram(program);
    EXPECT_EQ(Run(), IDOK);
    // The box ends up with 768 bytes: the 600 sent and 168 zeros to fill up the rest.
    EXPECT_EQ(box.Program(), program + std::string(168, '\0'));

    // ShowBoxVersion puts up a message box that waits for an answer, so a reader must be running
    // before the call. The text shows what the run above has kept.
    const MessageReader reader;
    ShowBoxVersion();
    EXPECT_EQ(reader.texts,
              Texts{"Software ver:2.7\nTessalin ver:0.26\nProduct data:3/15/2024\nSerial No.:kv26demo0000"});
}

TEST_F(DownloadDlg, AProgramThatFailsOrIsTooLargeEndsWithCancel)
{
    const std::string failure = LoadText(IDT_DOWNLOAD_PROGRAM_FAILED) + "\n 1:" + LoadText(IDT_CHECK_BOX_CABLE) +
                                "\n 2:" + LoadText(IDT_CHECK_PROGRAM_FILE);
    const SimulatedBox box(1, {"fail-page=2"});
    // One byte over the limit is turned down before anything is sent, and the file's path is shown
    // ahead of the general failure.
    SendProgram(std::string(kMaxProgramSize + 1, 'p'));
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(messages, (Texts{ToText(dialog.m_programFile), failure}));
    EXPECT_EQ(box.Frames(), Texts{});

    // This one fits, so it is sent and fails at the box's second page, with the general failure as
    // the only message.
    SendProgram(std::string(600, 'p'));
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(messages, Texts{failure});
}

} // namespace
