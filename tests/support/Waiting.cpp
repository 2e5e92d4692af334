#include "tests/support/Waiting.h"

#include "platform/Unicode.h"
#include "platform/Wnd.h"
#include "tests/support/Installation.h"

#include <map>

namespace {

std::map<UINT_PTR, std::function<void()>> g_actions;

void CALLBACK RunAction(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    if (const auto action = g_actions.extract(timer))
        action.mapped()();
}

} // namespace

void PumpMessages()
{
    // Bounded, so that a peer that never stops sending cannot keep a test from its condition.
    MSG message;
    for (int i = 0; i < 1000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i)
        DeliverMessage(message);
}

std::chrono::milliseconds Scaled(std::chrono::milliseconds span)
{
    static const int scale = [] {
        const int value = _wtoi(EnvironmentValue(L"KAVRO_TIME_SCALE").c_str());
        return value > 1 ? value : 1;
    }();
    return span * scale;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    // The condition is looked at after every message: a state that one message brings and the next one ends
    // would be missed between whole batches, which on a busy machine can hold both.
    const auto end = std::chrono::steady_clock::now() + Scaled(limit);
    MSG message;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DeliverMessage(message);
        else
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

void Later(std::function<void()> action)
{
    g_actions[SetTimer(nullptr, 0, USER_TIMER_MINIMUM, RunAction)] = std::move(action);
}

void Screenshot(const std::string& name)
{
    const Path folder = EnvironmentValue(L"KAVRO_SHOTS");
    if (folder.empty())
        return;
    WaitUntil([] { return false; }, std::chrono::milliseconds(400)); // for the display to catch up

    const CSize size(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    const CClientDC screen{CWindow()};
    const CBitmap picture = CBitmap::Compatible(screen.Handle(), size);
    CMemoryDC(screen.Handle(), picture.Get()).BitBlt({{}, size}, screen);

    BITMAPINFO info{.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, size.cy, 1, 24}};
    ByteVector pixels(static_cast<std::size_t>(size.cx * 3 + 3) / 4 * 4 * size.cy);
    GetDIBits(screen.Handle(), picture.Get(), 0, size.cy, pixels.data(), &info, DIB_RGB_COLORS);

    constexpr std::uint32_t kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    ByteWriter file;
    file.Field("BM", 2).U32LE(kHeaders + pixels.size()).Zeros(4).U32LE(kHeaders);
    file.Append({reinterpret_cast<const std::uint8_t*>(&info), sizeof(BITMAPINFOHEADER)}).Append(pixels);
    MakeFolders(folder);
    WriteWholeFile(folder + L"\\" + ToWide(name) + L".bmp", file.Data());
}
