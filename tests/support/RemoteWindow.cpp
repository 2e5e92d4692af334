#include "tests/support/RemoteWindow.h"

#include "platform/DeviceContext.h"
#include "platform/Handle.h"
#include "platform/Unicode.h"
#include "tests/support/Waiting.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// The system carries texts from one process to another, but not the structures of the common controls.
template <class T>
class RemoteValue
{
public:
    explicit RemoteValue(HWND owner)
    {
        DWORD id = 0;
        GetWindowThreadProcessId(owner, &id);
        m_process.Reset(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id));
        m_address = static_cast<T*>(VirtualAllocEx(m_process.Get(), nullptr, sizeof(T), MEM_COMMIT, PAGE_READWRITE));
    }
    ~RemoteValue() { VirtualFreeEx(m_process.Get(), m_address, 0, MEM_RELEASE); }

    T* Address() const { return m_address; }
    void Write(const T& value) const { WriteProcessMemory(m_process.Get(), m_address, &value, sizeof value, nullptr); }

    T Read() const
    {
        T value{};
        ReadProcessMemory(m_process.Get(), m_address, &value, sizeof value, nullptr);
        return value;
    }

private:
    KernelHandle m_process;
    T* m_address = nullptr;
};

// A named callback, not a lambda: a lambda's function pointer lacks the calling convention of a 32-bit callback.
BOOL CALLBACK AddShownWindow(HWND window, LPARAM list)
{
    if (IsWindowVisible(window))
        reinterpret_cast<std::vector<RemoteWindow>*>(list)->emplace_back(window);
    return TRUE;
}

std::vector<RemoteWindow> ShownWindows()
{
    std::vector<RemoteWindow> windows;
    EnumWindows(AddShownWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

constexpr std::size_t kMostTexts = 8;
constexpr std::size_t kLongestText = 80; // characters
constexpr UINT kClickMargin = 50;        // milliseconds, for the clocks of the two processes

// One line, cut short; a window that does not answer within the second is left without.
std::string ShortText(HWND window)
{
    std::array<wchar_t, kLongestText + 1> text{};
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             1000, &length))
        return "";
    std::wstring line(text.data(), std::min<std::size_t>(length, kLongestText));
    std::ranges::replace_if(
        line, [](wchar_t c) { return c == L'\n' || c == L'\r'; }, L' ');
    return ToText(line, CP_UTF8);
}

// The texts of a window's shown labels and buttons, as far as they have any.
BOOL CALLBACK AddControlText(HWND control, LPARAM list)
{
    auto& texts = *reinterpret_cast<std::vector<std::string>*>(list);
    wchar_t kind[16]{};
    GetClassNameW(control, kind, static_cast<int>(std::size(kind)));
    if (IsWindowVisible(control) && (EqualsNoCase(kind, L"Static") || EqualsNoCase(kind, L"Button"))) {
        if (std::string text = ShortText(control); !text.empty())
            texts.push_back(std::move(text));
    }
    return texts.size() < kMostTexts;
}

// The last click, which a click soon after at the same place would make a double click of.
struct LastClick
{
    HWND window = nullptr;
    CPoint onScreen;
    std::chrono::steady_clock::time_point time;
} g_lastClick;

// A user who means two clicks waits as long as the system takes two presses for a double click.
void AwaitSeparateClick(HWND window, CPoint onScreen)
{
    const bool nearby = window == g_lastClick.window &&
                        std::abs(onScreen.x - g_lastClick.onScreen.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
                        std::abs(onScreen.y - g_lastClick.onScreen.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
    if (!nearby)
        return;
    std::this_thread::sleep_until(g_lastClick.time + std::chrono::milliseconds(GetDoubleClickTime() + kClickMargin));
}

// Where a point of the main screen lies on the scale of absolute mouse input, 0 to 65536 across it.
LONG AbsoluteInput(int pixel, int screenMetric)
{
    const LONGLONG size = GetSystemMetrics(screenMetric);
    return static_cast<LONG>((pixel * 65536LL + size - 1) / size);
}

// A window by its control number, or a top-level one by its title.
std::string Describe(HWND window)
{
    if (!window)
        return "none";
    if (GetWindowLongW(window, GWL_STYLE) & WS_CHILD)
        return "control " + std::to_string(GetDlgCtrlID(window));
    return '"' + ShortText(window) + '"';
}

} // namespace

std::string DescribeInput(const RemoteWindow& window)
{
    GUITHREADINFO input{.cbSize = sizeof input};
    GetGUIThreadInfo(GetWindowThreadProcessId(window.Handle(), nullptr), &input);
    std::string description = "active " + Describe(input.hwndActive) + ", focus " + Describe(input.hwndFocus) +
                              ", capture " + Describe(input.hwndCapture) + ", foreground " +
                              Describe(GetForegroundWindow());
    if (g_lastClick.window) {
        const auto since = std::chrono::steady_clock::now() - g_lastClick.time;
        description += "; the last click at " + std::to_string(g_lastClick.onScreen.x) + ", " +
                       std::to_string(g_lastClick.onScreen.y) + ", " +
                       std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(since).count()) +
                       " ms ago, where now is " + Describe(WindowFromPoint(g_lastClick.onScreen));
    }
    return description;
}

std::string DescribeShownWindows()
{
    std::string description;
    for (const RemoteWindow& window : ShownWindows()) {
        std::vector<std::string> texts;
        EnumChildWindows(window.Handle(), AddControlText, reinterpret_cast<LPARAM>(&texts));
        description += "\n  \"" + ShortText(window.Handle()) + '"';
        for (const std::string& text : texts)
            description += (&text == &texts.front() ? ": " : " | ") + text;
    }
    return description;
}

bool Eventually(const std::function<bool()>& condition)
{
    return WaitUntil(condition, std::chrono::seconds(testing::Test::HasFailure() ? 2 : 45));
}

std::vector<RemoteWindow> FindDialogs(std::initializer_list<int> controlIds)
{
    std::vector<RemoteWindow> dialogs = ShownWindows();
    for (const int id : controlIds)
        std::erase_if(dialogs, [id](const RemoteWindow& dialog) { return !dialog[id].HasWindow(); });
    return dialogs;
}

RemoteWindow FindDialog(std::initializer_list<int> controlIds)
{
    const std::vector<RemoteWindow> dialogs = FindDialogs(controlIds);
    return dialogs.empty() ? RemoteWindow() : dialogs.front();
}

RemoteWindow AwaitWindow(const std::string& what, const std::function<RemoteWindow()>& find)
{
    RemoteWindow window;
    if (!Eventually([&] { return (window = find()).HasWindow(); })) {
        ADD_FAILURE() << what << " did not appear; shown are:" << DescribeShownWindows();
        Screenshot("failure");
    }
    return window;
}

RemoteWindow AwaitDialog(std::initializer_list<int> controlIds)
{
    return AwaitWindow("a dialog with control " + std::to_string(*controlIds.begin()),
                       [&] { return FindDialog(controlIds); });
}

std::string RemoteWindow::Text() const
{
    return ToText(GetWideText(), CP_UTF8);
}

bool RemoteWindow::IsUsable() const
{
    const CWindow top(GetAncestor(m_hWnd, GA_ROOT));
    return IsWindowVisible() && IsWindowEnabled() && top.IsWindowEnabled() && !top.IsIconic();
}

bool RemoteWindow::AwaitUsable() const
{
    const bool usable = HasWindow() && Eventually([this] { return IsUsable(); });
    EXPECT_TRUE(usable) << "control " << GetDlgCtrlID() << " \"" << Text() << "\" cannot be used";
    return usable;
}

std::vector<COLORREF> RemoteWindow::Pixels(const CRect& area) const
{
    CMemoryDC copy(nullptr, area.Size());
    copy.BitBlt({{}, area.Size()}, CClientDC(CWindow()), ClientToScreen(area.TopLeft()));
    std::vector<COLORREF> pixels;
    for (int y = 0; y < area.Height(); ++y) {
        for (int x = 0; x < area.Width(); ++x)
            pixels.push_back(copy.GetPixel({x, y}));
    }
    return pixels;
}

// As a command, which no change of focus between press and release can cancel.
void RemoteWindow::Click() const
{
    if (AwaitUsable())
        GetParent().PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
}

// As the user's own input: the pointer's move, the press and the release in one queue, in that order. A press and a
// release posted to the window would come before a move that the system had queued earlier; a program that takes
// waiting input first, as Kavro does between frames, would then hand the list that move, with the button up, between
// the two, and the list drops the click.
//
// The press and the release each carry their point. While Kavro's main window fills the screen, Wine holds the
// display's pointer for it, so setting the cursor leaves that pointer in the middle of the screen; and when the
// hold is given up or taken again, as when the graph window takes the focus, Wine moves the cursor back to the
// display's pointer. That comes when Kavro's thread gets to it, which can be just after the cursor was set or
// between the press and the release; a button without a point of its own would then act in the middle of the screen.
void ClickAt(CPoint onScreen, int times)
{
    SetCursorPos(onScreen.x, onScreen.y);
    const MOUSEINPUT there{.dx = AbsoluteInput(onScreen.x, SM_CXSCREEN),
                           .dy = AbsoluteInput(onScreen.y, SM_CYSCREEN),
                           .dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE};
    std::vector<INPUT> inputs;
    for (int i = 0; i < times; ++i) {
        for (const DWORD button : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
            INPUT input{.type = INPUT_MOUSE, .mi = there};
            input.mi.dwFlags |= button;
            inputs.push_back(input);
        }
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void RemoteWindow::Click(CPoint point, bool twice) const
{
    if (!AwaitUsable())
        return;
    const CPoint onScreen = ClientToScreen(point);
    const auto shown = [&] {
        const HWND there = WindowFromPoint(onScreen);
        return there == m_hWnd || ::IsChild(m_hWnd, there);
    };
    if (!Eventually(shown)) {
        ADD_FAILURE() << "control " << GetDlgCtrlID() << " is covered at " << onScreen.x << ", " << onScreen.y
                      << "; shown are:" << DescribeShownWindows();
        return;
    }
    AwaitSeparateClick(m_hWnd, onScreen);
    ClickAt(onScreen, twice ? 2 : 1);
    g_lastClick = {m_hWnd, onScreen, std::chrono::steady_clock::now()};
}

// A key that a user presses reaches a program after all that it has posted to itself, such as the focus move of a
// box that has just been shown, which selects what the edit holds. A sent character overtakes such a message, and
// the characters after it would replace those before; so the edit's thread first takes what it has queued. A
// posted change of the edit's "modified" mark, put back afterwards, tells when.
void RemoteWindow::AwaitQueueTaken() const
{
    const WPARAM modified = SendMessage(EM_GETMODIFY) != 0;
    SendMessage(EM_SETMODIFY, FALSE);
    PostMessage(EM_SETMODIFY, TRUE);
    EXPECT_TRUE(Eventually([this] { return SendMessage(EM_GETMODIFY) != 0; }))
        << "control " << GetDlgCtrlID() << " does not take its messages";
    SendMessage(EM_SETMODIFY, modified);
}

void RemoteWindow::Type(const std::string& text) const
{
    if (!AwaitUsable())
        return;
    AwaitQueueTaken();
    for (const wchar_t c : ToWide(text, CP_UTF8))
        SendMessage(WM_CHAR, c);
}

void RemoteWindow::AwaitText(const std::string& text) const
{
    Eventually([&] { return Text() == text; });
    EXPECT_EQ(Text(), text);
}

void RemoteWindow::AwaitHidden() const
{
    EXPECT_TRUE(Eventually([this] { return !IsWindowVisible(); })) << '"' << Text() << "\" is still shown";
}

int RemoteWindow::RowCount() const
{
    return static_cast<int>(SendMessage(LVM_GETITEMCOUNT));
}

int RemoteWindow::ColumnCount() const
{
    return static_cast<int>(CWindow(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER))).SendMessage(HDM_GETITEMCOUNT));
}

std::string RemoteWindow::Cell(int row, int column) const
{
    using Buffer = std::array<wchar_t, 1024>;
    const RemoteValue<Buffer> text(m_hWnd);
    const RemoteValue<LVITEMW> item(m_hWnd);
    item.Write({.iSubItem = column, .pszText = reinterpret_cast<wchar_t*>(text.Address()), .cchTextMax = 1024});
    SendMessage(LVM_GETITEMTEXTW, row, item.Address());
    return ToText(text.Read().data(), CP_UTF8);
}

std::vector<std::string> RemoteWindow::Row(int row) const
{
    std::vector<std::string> cells;
    for (int column = 0, count = ColumnCount(); column < count; ++column)
        cells.push_back(Cell(row, column));
    return cells;
}

std::vector<std::string> RemoteWindow::Column(int column) const
{
    std::vector<std::string> cells;
    for (int row = 0, count = RowCount(); row < count; ++row)
        cells.push_back(Cell(row, column));
    return cells;
}

bool RemoteWindow::IsChecked(int row) const
{
    return SendMessage(LVM_GETITEMSTATE, row, LPARAM{LVIS_STATEIMAGEMASK}) == INDEXTOSTATEIMAGEMASK(2);
}

std::string RemoteWindow::DescribeRow(int row) const
{
    const RemoteValue<LVITEMW> item(m_hWnd);
    item.Write({.mask = LVIF_STATE | LVIF_IMAGE, .iItem = row, .stateMask = UINT(-1)});
    SendMessage(LVM_GETITEMW, 0, item.Address());
    const LVITEMW shown = item.Read();
    std::string description = "row " + std::to_string(row) + ":";
    if (shown.state & LVIS_SELECTED)
        description += " selected,";
    if (shown.state & LVIS_FOCUSED)
        description += " focused,";
    return description + " mark " + std::to_string((shown.state & LVIS_STATEIMAGEMASK) >> 12) + ", icon " +
           std::to_string(shown.iImage);
}

CRect RemoteWindow::RevealRow(int row, int part) const
{
    EXPECT_TRUE(Eventually([&] { return row < RowCount(); })) << "the list has no row " << row;
    SendMessage(LVM_ENSUREVISIBLE, row);
    const RemoteValue<CRect> rect(m_hWnd);
    rect.Write(CRect(part, 0, 0, 0));
    SendMessage(LVM_GETITEMRECT, row, rect.Address());
    return rect.Read();
}

void RemoteWindow::ClickRow(int row, bool twice) const
{
    Click(RevealRow(row, LVIR_LABEL).Center(), twice);
}

void RemoteWindow::ClickIcon(int row) const
{
    Click(RevealRow(row, LVIR_ICON).Center());
}

// It lies just left of the icon, and has no rectangle that could be asked for.
void RemoteWindow::ClickCheckBox(int row) const
{
    const CRect icon = RevealRow(row, LVIR_ICON);
    Click({icon.left - GetSystemMetrics(SM_CXSMICON) / 2, icon.Center().y});
}
