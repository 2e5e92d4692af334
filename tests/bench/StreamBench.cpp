// Live data in the real program, with this one as the diagnosis program.
#include "platform/Text.h"
#include "res/dialogs/Graph.h"
#include "res/dialogs/Main.h"
#include "screens/stream/DataStreamRules.h"
#include "tests/bench/BareListWindow.h"
#include "tests/bench/Measure.h"
#include "tests/support/DiagnosisPeer.h"
#include "tests/support/Hex.h"
#include "tests/support/KavroDriver.h"
#include "tests/support/PageRequests.h"

#include <commctrl.h>
#include <psapi.h>
#include <winternl.h>

#include <set>

namespace {

constexpr TextId kFirstId = 0x02000001;
constexpr int kListFont = 22;

struct Usage
{
    double megabytes = 0;
    double handles = 0;
};

// Wine answers only this way how many handles a process has.
Usage UsageOf(HANDLE process)
{
    PROCESS_MEMORY_COUNTERS memory{sizeof memory};
    GetProcessMemoryInfo(process, &memory, sizeof memory);
    // Bytes to megabytes.
    Usage usage{static_cast<double>(memory.PagefileUsage) / (1 << 20)};

    ByteVector table(1 << 20);
    NtQuerySystemInformation(SystemProcessInformation, table.data(), table.size(), nullptr);
    // The entries are chained by byte offsets and the last one holds 0, which ends the walk; step
    // starts at 1 only to let the loop begin.
    for (std::size_t offset = 0, step = 1; step != 0; offset += step) {
        const auto& entry = *reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(&table[offset]);
        if (HandleToULong(entry.UniqueProcessId) == GetProcessId(process))
            usage.handles = entry.HandleCount;
        step = entry.NextEntryOffset;
    }
    // A running process has both memory and handles, so a 0 means no answer was had. Going on
    // would make before and after equal and let the growth checks pass for nothing.
    if (usage.megabytes == 0 || usage.handles == 0) {
        std::puts("the system does not tell what the program uses");
        std::exit(1);
    }
    return usage;
}

// Keeps one running program and one peer for all measurements, so each of them finds the program
// as the one before left it. All traffic goes through Send, to the program's main window or to the
// bare one.
class StreamBench
{
public:
    StreamBench()
    {
        m_kavro.StartScripted();
        m_main = m_kavro.Main();
        m_peer.emplace(); // its window is the newer one, so the answers come here
    }

    bool Speed(int rows, bool withGraph)
    {
        NewPage(rows);
        const RemoteWindow list = m_main[IDC_MAIN_STREAM_LIST];
        if (withGraph) {
            // The graphs of the first two rows are open before the clock starts, so their opening
            // is not measured, only their share in each frame.
            list.ClickIcon(0);
            list.ClickIcon(1);
            AwaitDialog({IDC_GRAPH_UP, IDC_GRAPH_EXIT});
        }
        const CSize size = list.GetClientRect().Size();
        // Puts the bare list flush with the right edge of the main window and level with the real
        // list, in the same size, so that both have as much to paint.
        const CPoint corner(m_main.GetWindowRect().right - size.cx, list.GetWindowRect().top);
        const BareListWindow bare({corner, size}, rows, kListFont);

        // Both sides go through SendFrame, so building and handing over the payload costs the same
        // on each, and the ratio shows what the receiving window does with it.
        const double ratio = RatioInTurns(
            9, [&] { return MedianSeconds(50, [&] { SendFrame(m_main, rows); }); },
            [&] { return MedianSeconds(50, [&] { SendFrame(bare.Window(), rows); }); });
        if (withGraph)
            AwaitDialog({IDC_GRAPH_UP, IDC_GRAPH_EXIT})[IDC_GRAPH_EXIT].Click();
        const std::string what = Format("frame of %d rows%s against a bare list", rows, withGraph ? " and graphs" : "");
        return Report(what.c_str(), ratio, withGraph ? 3 : 2);
    }

    // Another thread watches the screen and then clicks, while this one sends without a pause.
    bool Flood()
    {
        NewPage(40);
        const auto start = std::chrono::steady_clock::now();
        const auto seconds = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        constexpr double kLimit = 5;

        const RemoteWindow list = m_main[IDC_MAIN_STREAM_LIST];
        // A strip one pixel high through the values is enough to tell one painted frame from
        // another, as each frame changes them, and it is quick to fetch.
        const CRect acrossFirstRow(0, 40, list.GetClientRect().right, 41);
        std::thread user([&] {
            // The set drops strips that look alike, so five entries mean five different states
            // were really seen on the screen. Past the limit the thread leaves without clicking,
            // so the join below cannot hang.
            for (std::set<std::vector<COLORREF>> seen; seen.size() < 5; Sleep(20)) {
                if (seconds() > kLimit)
                    return;
                seen.insert(list.Pixels(acrossFirstRow));
            }
            const CRect back = m_main[IDC_MAIN_MENU10].GetWindowRect();
            ClickAt(back.Center());
        });
        // The flood ends with the answer 01 FF in place of the usual one, or with the clock. In
        // the latter case the time taken is above the limit and Report counts it as missed.
        while (SendFrame(m_main, 40) != Hex("01 FF") && seconds() <= kLimit) {
        }
        // Read before the join, so that what the other thread still has to finish is not counted.
        const double taken = seconds();
        user.join();
        return Report("seconds for five repaints and a click on Back under a flood of frames", taken, kLimit);
    }

    bool Frames()
    {
        NewPage(40);
        return Growth("50,000 frames", 50000, [this] { SendFrame(m_main, 40); });
    }

    bool PageChanges()
    {
        // Five kinds of page in turn. Growth takes its readings after 50 and after 550 steps, both
        // whole rounds of five, so the same kind of page is showing each time and the two can be
        // compared.
        const std::pair<int, ByteVector> pages[] = {
            {SPT_MENU_ID, Hex("0000 0000 0003 01000001 01000002 01000003 00")},
            {SPT_TROUBLE_CODE_ID, Hex("0002 B0100562 00000001 00 00 B0100115 00000002 00 00")},
            {SPT_STREAM_SELECT_ID, Hex("0000 0002 02000001 02000002 80")},
            {SPT_DATASTREAM_ID, StreamPayload(UniformFrame(40, "12.5", kFirstId))},
            {SPT_ACTIVE_TEST, ActiveTestPayload({0x01000201, 0x01000202}, UniformFrame(9, "1", kFirstId))},
        };
        std::size_t next = 0;
        return Growth("500 page changes", 500, [&] {
            const auto& [type, payload] = pages[next++ % std::size(pages)];
            Send(m_main, type, payload);
        });
    }

private:
    ByteVector Send(const CWindow& window, int type, Bytes payload)
    {
        // SendMessage returns once the window has handled the request, so an answer is in the list
        // by then. Old answers are cleared first, as otherwise a request left unanswered would
        // return the previous one.
        m_peer->answers.clear();
        m_peer->WriteRequest(type, payload);
        window.SendMessage(WM_DIAG_REQUEST);
        return m_peer->answers.empty() ? ByteVector() : m_peer->answers.back().payload;
    }

    // Every value changes, and the meters move.
    ByteVector SendFrame(const CWindow& window, int rows)
    {
        // The counter rises here, before the next line uses it. Frame 1 has 11.5 in its rows and
        // 150 in the first meter, which stands right behind the rows; the values run from 10.5 to
        // 99.5 and so stay equally long.
        StreamFrame frame = UniformFrame(rows + kMeterCount, Format("%d.5", 10 + ++m_frames % 90), kFirstId);
        frame[rows].text = std::to_string(m_frames % 90 * 150);
        const ByteVector answer = Send(window, SPT_DATASTREAM_ID, StreamPayload(frame));
        if (answer.size() != 2) {
            std::puts("a frame was not answered");
            std::exit(1);
        }
        return answer;
    }

    void NewPage(int rows)
    {
        // Comes between two stream pages, as the last measurement may have left one with another
        // number of rows.
        Send(m_main, SPT_NOT_USED, {});
        SendFrame(m_main, rows);
    }

    // Warms up with a tenth of the steps, so that what the program sets up once is not taken for a
    // leak, then allows 2 MB and not one handle more.
    bool Growth(const std::string& what, int steps, const std::function<void()>& step)
    {
        for (int i = 0; i < steps / 10; ++i)
            step();
        const Usage before = UsageOf(m_kavro.Process());
        for (int i = 0; i < steps; ++i)
            step();
        const Usage after = UsageOf(m_kavro.Process());
        const bool memory = Report(("MB more after " + what).c_str(), after.megabytes - before.megabytes, 2);
        // The memory result stands last so that a miss there does not keep the handles from being
        // reported.
        return Report(("handles more after " + what).c_str(), after.handles - before.handles, 0) && memory;
    }

    KavroDriver m_kavro;
    RemoteWindow m_main;
    // Optional so that it can be made in the constructor's body, after the program has started; a
    // plain member would exist before that.
    std::optional<DiagnosisPeer> m_peer;
    int m_frames = 0;
};

} // namespace

int main()
{
    // Unbuffered, so that each result shows at once, even if a later measurement hangs.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // Registers the list view class, which BareListWindow needs to create its list.
    InitCommonControls();
    StreamBench bench;
    // A braced list is evaluated from left to right and in full, so every measurement runs and
    // prints even after a miss.
    const bool met[] = {bench.Speed(40, false), bench.Speed(256, false), bench.Speed(40, true), bench.Speed(256, true),
                        bench.Flood(),          bench.PageChanges(),     bench.Frames()};
    return std::ranges::count(met, false) > 0;
}
