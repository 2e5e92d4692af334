// Exits with 0 once this Wine prefix's desktop is up. Wine waits ten seconds for the desktop process, and a
// program that started before it came up shows no window for the rest of its life: on a slow machine, such as
// the emulated PC, that wait can run out. scripts/desktop runs this until it succeeds, before the test.
#include <windows.h>

int main()
{
    const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (!window)
        return 1;
    DestroyWindow(window);
    return 0;
}
