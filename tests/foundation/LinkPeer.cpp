// The least that a diagnosis program does, in a process of its own: one request, one answer.
// It ends with 0 when the answer's bytes are the expected ones.
#include <windows.h>

#include <cstring>

namespace {

unsigned char* g_block;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != 1224 || wParam != 0)
        return DefWindowProcW(window, message, wParam, lParam);
    PostQuitMessage(std::memcmp(g_block, "\x00\x05\x11\x06\xFF", 5) == 0 ? 0 : 1);
    return 42;
}

} // namespace

int main()
{
    const HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, L"gdShareDataFile");
    g_block = static_cast<unsigned char*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 8192));
    const WNDCLASSW windowClass{.lpfnWndProc = WindowProc, .lpszClassName = L"CDiagnoseClass"};
    if (!g_block || !RegisterClassW(&windowClass))
        return 2;
    CreateWindowW(windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);

    std::memcpy(g_block, "\x00\x07\x00\x06hi", 7);
    SendMessageW(FindWindowW(nullptr, L"KAVRO"), 1225, 0, 0);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return static_cast<int>(message.wParam);
}
