/*
 * Times the start of the real program against that of an empty dialog and fails when the ratio is
 * above 3. Each start runs from launching the process to the moment a polled dialog window is
 * painted and answers; then the process is ended, so that the next start finds no old window.
 */
#include "platform/Process.h"
#include "tests/bench/Measure.h"
#include "tests/support/Installation.h"

namespace {

constexpr int kRuns = 9;
constexpr DWORD kPatienceMs = 30000;

// Shown, with nothing left to paint, and taking messages again.
bool IsUp(HWND window)
{
    // FindWindowW gives null until a dialog exists, and IsWindowVisible is false for that, so the
    // polling may pass it on unchecked.
    return IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE) &&
           SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kPatienceMs, nullptr);
}

double StartSeconds(const Path& program)
{
    KernelHandle process;
    const double seconds = MedianSeconds(1, [&] {
        process = StartProgram(program);
        for (const ULONGLONG end = GetTickCount64() + kPatienceMs; GetTickCount64() < end; Sleep(2)) {
            if (IsUp(FindWindowW(WC_DIALOG, nullptr)))
                return;
        }
        std::puts("no window appeared");
        std::exit(1);
    });
    TerminateProcess(process.Get(), 0);
    // TerminateProcess returns before the process is gone, and a window still standing would be
    // taken for the next program's.
    WaitForSingleObject(process.Get(), kPatienceMs);
    return seconds;
}

} // namespace

int main()
{
    const TestInstallation installation;
    installation.AddDemoData();

    const double ratio = RatioInTurns(
        kRuns, [&] { return StartSeconds(installation / L"Kavro.exe"); },
        [] { return StartSeconds(BuildPath(L"tests\\bench\\empty_dialog.exe")); });
    return !Report("start screen against an empty dialog", ratio, 3);
}
