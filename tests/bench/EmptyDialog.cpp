// The yardstick for start-up: a program that shows one empty dialog.
#include <windows.h>

// Named, as a 32-bit dialog procedure must be CALLBACK, which a lambda's function pointer is not.
static INT_PTR CALLBACK Ignore(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    const struct alignas(DWORD)
    {
        DLGTEMPLATE dialog{.style = WS_POPUP | WS_CAPTION | WS_SYSMENU, .cx = 513, .cy = 384};
        WORD menu = 0, windowClass = 0, title = 0;
    } empty;
    return static_cast<int>(DialogBoxIndirectW(instance, &empty.dialog, nullptr, Ignore));
}
