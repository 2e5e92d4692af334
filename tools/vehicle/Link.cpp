/*
 * Exchanges packets with the front end through a shared memory block, with window messages as the
 * bell. A request is copied into the block and announced to the front end's window; a reply is
 * announced to the hidden window made here and copied from the block into a queue. All of it runs
 * on one thread, and the waits pump the messages, so code that waits in another way stops hearing
 * the front end. Open must have succeeded before anything is sent or awaited.
 */
#include "tools/vehicle/Link.h"

#include "tools/vehicle/Scripting.h"

#include <algorithm>
#include <cstdlib>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr wchar_t kBlockName[] = L"gdShareDataFile";
constexpr wchar_t kFrontEndCaption[] = L"KAVRO";
constexpr std::size_t kBlockSize = 8192;
constexpr std::size_t kHeaderSize = 4; // length (2), reply type, request type

constexpr UINT kCommand = WM_USER + 200;
constexpr WPARAM kReply = 0;
constexpr WPARAM kStart = 0xFF02;
constexpr WPARAM kClose = 0xFF03;
constexpr ULONG_PTR kBoxInfoTag = 'T' | 'Q' << 8 | 'S' << 16 | 'N' << 24;

constexpr auto kWatchPeriod = 250ms;

// The window procedure is a static function and finds its object through this pointer, so it has
// to be set before the window exists.
Link* g_link = nullptr;

} // namespace

bool Link::Open()
{
    m_frontEnd = FindWindowW(WC_DIALOG, kFrontEndCaption);
    const HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, kBlockName);
    void* const view = mapping ? MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, kBlockSize) : nullptr;
    if (!m_frontEnd || !view)
        return false;
    m_block = {static_cast<std::uint8_t*>(view), kBlockSize};

    g_link = this;
    const WNDCLASSW windowClass{.lpfnWndProc = WindowProc, .lpszClassName = vehicle_script::kWindowClass};
    RegisterClassW(&windowClass);
    // The window is never shown and serves to receive messages. Failing to create it makes Open
    // return false, as does a block that can't be mapped.
    return CreateWindowW(windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
}

void Link::KeepTranscript(const std::filesystem::path& file)
{
    m_transcript.open(file, std::ios::app | std::ios::binary);
}

// The start command is posted only once, and is lost when this program was slow to make its window.
void Link::AwaitStart()
{
    // After three seconds the session goes on without the command.
    const auto end = Clock::now() + 3s;
    while (!m_started && Clock::now() < end)
        ServeMessages(kWatchPeriod);
}

void Link::Send(std::uint8_t type, const Data& payload, UINT message)
{
    // The length includes the header: a payload of five bytes gives 00 09, a zero reply type and
    // the request type.
    const std::size_t length = kHeaderSize + payload.size();
    Data packet(length);
    packet[0] = static_cast<std::uint8_t>(length >> 8);
    packet[1] = static_cast<std::uint8_t>(length);
    packet[3] = type;
    std::ranges::copy(payload, packet.begin() + kHeaderSize);

    // The queue and the awaited type must be ready before the signal, because a reply may be
    // delivered while SendMessageW is still waiting for the front end.
    m_answers.clear();
    m_awaited = type;
    Signal(packet, message, 0);
}

Data Link::AwaitAnswer()
{
    while (m_answers.empty())
        ServeMessages(kWatchPeriod);
    Data answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
}

void Link::Pause(Milliseconds time)
{
    const auto end = Clock::now() + time;
    // Rounding up keeps the last fraction of a millisecond from becoming a busy loop, and the
    // lower bound keeps a passed end from turning into a huge unsigned wait. Even a pause of zero
    // serves the messages once.
    do
        ServeMessages(std::clamp(std::chrono::ceil<Milliseconds>(end - Clock::now()), 0ms, kWatchPeriod));
    while (Clock::now() < end);
}

void Link::ServeUntilClosed()
{
    for (;;)
        ServeMessages(kWatchPeriod);
}

LRESULT Link::Signal(std::span<const std::uint8_t> packet, UINT message, WPARAM wParam)
{
    // At most the size of the block is copied. SendMessageW returns once the front end has handled
    // the message.
    std::copy_n(packet.begin(), std::min(packet.size(), m_block.size()), m_block.begin());
    return SendMessageW(m_frontEnd, message, wParam, 0);
}

void Link::ServeMessages(Milliseconds longest)
{
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(longest.count()), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageW(&message);
    // The close command just sets a flag, and the process ends here, after the handler has
    // returned. Since each wait is cut into short periods, a front end that vanished without a
    // word is noticed too.
    if (m_closed || !IsWindow(m_frontEnd))
        std::exit(0);
}

LRESULT CALLBACK Link::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA)
        return g_link->OnCopyData(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    if (message != kCommand)
        return DefWindowProcW(window, message, wParam, lParam);
    g_link->OnCommand(wParam);
    return 0;
}

void Link::OnCommand(WPARAM command)
{
    if (command == kReply) {
        OnAnswer();
    } else if (command == kStart) {
        m_started = true;
        Note("start");
    } else if (command == kClose) {
        m_closed = true;
        Note("close");
    }
}

void Link::OnAnswer()
{
    // The limits keep the range below valid whatever length the block holds: 00 02 is raised to 4
    // and gives an empty payload.
    const std::size_t length = std::clamp<std::size_t>(m_block[0] << 8 | m_block[1], kHeaderSize, kBlockSize);
    const std::uint8_t replyType = m_block[2];
    Data payload(m_block.begin() + kHeaderSize, m_block.begin() + length);

    // A Back button answers every time it is pressed, also for a page that has been left since.
    if (m_awaited && (replyType == 0 || replyType == m_awaited))
        m_answers.push_back(payload);
    // The type goes in front for the transcript alone; the queued copy above is without it.
    payload.insert(payload.begin(), replyType);
    Note("answer", payload);
}

LRESULT Link::OnCopyData(const COPYDATASTRUCT& data)
{
    const std::span bytes(static_cast<const std::uint8_t*>(data.lpData), data.cbData);
    if (data.dwData == kBoxInfoTag) {
        m_boxInfo.assign(bytes.begin(), bytes.end());
        Note("box", bytes);
        return TRUE;
    }
    // Other data is a ready packet to pass on, with the window message in the low word and its
    // wParam in the high word: 0x000204C9 sends kRequest with 2. The front end's result goes back
    // to the sender.
    return Signal(bytes, LOWORD(data.dwData), HIWORD(data.dwData));
}

void Link::Note(const char* event, std::span<const std::uint8_t> bytes)
{
    if (!m_transcript.is_open())
        return;
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string line = event;
    for (const std::uint8_t byte : bytes)
        line += {' ', kDigits[byte >> 4], kDigits[byte & 0xF]};
    // Flushed line by line because std::exit doesn't destroy the Link that WinMain holds, so
    // buffered text would be lost.
    m_transcript << line + '\n' << std::flush;
}
