// Loaded into a program under test (see tests/support/ResourceUsage.h), where each of these runs on a thread of
// its own and returns its count as the thread's exit code: what only the program's own process can tell.
#include "tests/support/GdiObjects.h"

#include <psapi.h>

namespace {

BOOL CALLBACK CountWindowAndChildren(HWND window, LPARAM count);

BOOL CALLBACK CountChild(HWND, LPARAM count)
{
    ++*reinterpret_cast<DWORD*>(count);
    return TRUE;
}

BOOL CALLBACK CountWindowAndChildren(HWND window, LPARAM count)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId()) {
        ++*reinterpret_cast<DWORD*>(count);
        EnumChildWindows(window, CountChild, count); // all descendants
    }
    return TRUE;
}

} // namespace

// Wine's GetGuiResources always says 0, so the user objects that a program makes are counted one kind at a
// time: its windows, also those that only take messages, its menus, and its cursors and icons.
extern "C" __declspec(dllexport) DWORD WINAPI CountUserObjects(void*)
{
    DWORD count = 0;
    EnumWindows(CountWindowAndChildren, reinterpret_cast<LPARAM>(&count));
    for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));)
        CountWindowAndChildren(window, reinterpret_cast<LPARAM>(&count));
    for (UINT_PTR slot = 1; slot <= 0xFFFF; ++slot) {
        count += IsMenu(reinterpret_cast<HMENU>(slot)) != FALSE;
        ICONINFO icon;
        if (GetIconInfo(reinterpret_cast<HICON>(slot), &icon)) {
            ++count;
            DeleteObject(icon.hbmColor);
            DeleteObject(icon.hbmMask);
        }
    }
    return count;
}

extern "C" __declspec(dllexport) DWORD WINAPI CountGdiObjectsHere(void*)
{
    return static_cast<DWORD>(CountGdiObjects());
}

extern "C" __declspec(dllexport) DWORD WINAPI PrivateKilobytes(void*)
{
    PROCESS_MEMORY_COUNTERS memory{sizeof memory};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    return static_cast<DWORD>(memory.PagefileUsage / 1024);
}
