// The tests' stand-in for a user's click, against a thread that serves waiting input between frames as Kavro's main
// window does.
#include "platform/BusyThread.h"
#include "platform/ListControls.h"
#include "tests/support/RemoteWindow.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

constexpr UINT WM_FRAME = WM_APP;    // sent by another thread, as a diagnosis program sends its requests
constexpr UINT WM_HOLD = WM_APP + 1; // keeps the thread busy until it is let go
constexpr int kListId = 1;

// Without taking a message, which would take what the test is about.
bool Await(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + Scaled(std::chrono::seconds(5));
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        Sleep(1);
    }
    return true;
}

// A list in a window of its own thread. While the list handles the press, a frame is sent to the window from a
// third thread, and the frame's handler ends by serving what input waits.
class Target : public CWnd
{
public:
    ~Target() override
    {
        if (m_sender.joinable())
            m_sender.join();
    }

    CListCtrl list;
    std::atomic<bool> holding = false, letGo = false, armed = false, frameCame = true;
    std::atomic<int> clicks = 0;
    std::string events; // read once the thread has ended

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_HOLD:
            holding = true;
            Await([this] { return letGo.load(); });
            return 0;
        case WM_FRAME:
            events += "frame ";
            ServeWaitingInput(0);
            return 0;
        case WM_NOTIFY:
            OnNotify(*reinterpret_cast<const NMLISTVIEW*>(lParam));
            break;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    void OnNotify(const NMLISTVIEW& note)
    {
        if (note.hdr.code == NM_CLICK) {
            events += "click ";
            ++clicks;
        }
        if (note.hdr.code != LVN_ITEMCHANGED || !(note.uNewState & LVIS_SELECTED) || !armed.exchange(false))
            return;
        events += "press ";
        m_sender = std::thread([window = m_hWnd] { ::SendMessageW(window, WM_FRAME, 0, 0); });
        frameCame = Await([] { return HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE; });
    }

    std::thread m_sender;
};

} // namespace

// A press and a release that reached the window apart from the pointer's move, which the system had queued before
// them, would let that move, with the button up, be served between the two, and the list would drop the click.
TEST(RemoteClick, ReachesAListWhoseThreadServesWaitingInputBetweenPressAndRelease)
{
    Target target;
    std::atomic<DWORD> threadId = 0;
    std::thread owner([&] {
        target.CreateEx(0, nullptr, WS_POPUP | WS_VISIBLE, {100, 100, 500, 400}, {});
        target.list.CreateEx(0, WC_LISTVIEWW, WS_CHILD | WS_VISIBLE | LVS_REPORT, {0, 0, 400, 300}, target, kListId);
        target.list.InsertColumn(0, "Value", 200);
        target.list.InsertItem(0, "first");
        threadId = GetCurrentThreadId();
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            DeliverMessage(message);
        target.DestroyWindow();
    });
    ASSERT_TRUE(WaitUntil([&] { return threadId != 0; }, std::chrono::seconds(10))) << "the list was not made";

    // The thread is busy when the click comes, so that the pointer's move still waits when the press is taken.
    const CPoint middle = target.list.GetItemRect(0, LVIR_LABEL).Center();
    target.armed = true;
    target.PostMessage(WM_HOLD);
    EXPECT_TRUE(Await([&] { return target.holding.load(); })) << "the list's thread was not held";
    RemoteWindow(target.list.Handle()).Click(middle);
    target.letGo = true;

    EXPECT_TRUE(WaitUntil([&] { return target.clicks == 1; }, std::chrono::seconds(5))) << "the click was lost";
    PostThreadMessageW(threadId, WM_QUIT, 0, 0);
    owner.join();
    EXPECT_TRUE(target.frameCame) << "no frame came during the press";
    EXPECT_EQ(target.events, "press frame click ");
}
