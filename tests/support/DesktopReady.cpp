// Holds this Wine prefix's desktop open for a test. Wine waits ten seconds for the desktop process when a
// program first needs it, and a program that started before it came up shows no window for the rest of its
// life; on a slow machine, such as the emulated PC, that wait can run out. The desktop also closes soon after
// its last program has ended, so this one stays: it says "ready" once its window is made, and then waits
// until the prefix ends. It exits with 1 when its window could not be made.
#include <windows.h>

int main()
{
    const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (!window)
        return 1;
    // Not through the C library, whose text mode would end the line with "\r\n": a shell's read keeps the "\r".
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "ready\n", 6, &written, nullptr);
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;)
        DispatchMessageW(&message);
    return 0;
}
