// The yardstick for start-up: a program that shows one empty dialog.
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    const struct alignas(DWORD)
    {
        DLGTEMPLATE dialog{.style = WS_POPUP | WS_CAPTION | WS_SYSMENU, .cx = 513, .cy = 384};
        WORD menu = 0, windowClass = 0, title = 0;
    } empty;
    const DLGPROC ignore = [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; };
    return static_cast<int>(DialogBoxIndirectW(instance, &empty.dialog, nullptr, ignore));
}
