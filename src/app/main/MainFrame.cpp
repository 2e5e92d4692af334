// What a caption and a frame would do for the main window: moving, sizing, the system menu; and its tabs.
#include "app/Addresses.h"
#include "app/dialogs/AboutDialog.h"
#include "app/HelpLinks.h"
#include "app/main/VelmiraDlg.h"
#include "document/VelmiraDoc.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Maximize.h"
#include "platform/Process.h"

#include <algorithm>

namespace {

constexpr std::string_view kSizeSection = "MainDUI";
constexpr int kSizingEdge = 4;

CSize AtLeastMinimum(CSize size)
{
    return {std::max<int>(size.cx, kMinimumWindowSize.cx), std::max<int>(size.cy, kMinimumWindowSize.cy)};
}

std::wstring LoadResourceString(int id)
{
    const wchar_t* text = L"";
    // With a buffer size of 0, LoadStringW stores a pointer to the resource itself. That text need
    // not end in a null, so the returned length is needed to copy it. For an unknown id the length
    // is 0 and the result is empty.
    const int length = LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<wchar_t*>(&text), 0);
    return {text, static_cast<std::size_t>(length)};
}

} // namespace

void CVelmiraDlg::InitFrame()
{
    // The thick frame lets the system size the window, and SWP_FRAMECHANGED makes it take up the
    // new styles at once.
    ModifyStyle(0, WS_THICKFRAME | WS_SYSMENU, SWP_FRAMECHANGED);
    // FALSE asks for this window's own copy of the menu, which can be changed without touching
    // those of other windows.
    if (const HMENU menu = GetSystemMenu(m_hWnd, FALSE)) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, IDM_ABOUTBOX, LoadResourceString(IDS_ABOUTBOX).c_str());
    }
    SetWindowText(kMainCaption);
}

void CVelmiraDlg::OpenAtSavedSize()
{
    // Also for a maximized window, which is restored to this size.
    RestoreWindowSize();
    CenterWindow();
    // Without a saved value the window opens maximized.
    if (AppProfile().GetInt(kSizeSection, "ZOOMED", 1))
        OpenMaximized(*this);
    else
        SetVisible(true);
}

void CVelmiraDlg::RestoreWindowSize()
{
    const Profile profile = AppProfile();
    // Missing values read as 0 and are raised to the minimum. The screen's size is applied after
    // that, so on a screen smaller than the minimum the screen wins.
    const CSize saved = AtLeastMinimum({profile.GetInt(kSizeSection, "CX", 0), profile.GetInt(kSizeSection, "CY", 0)});
    const CSize size(std::min<int>(saved.cx, GetSystemMetrics(SM_CXSCREEN)),
                     std::min<int>(saved.cy, GetSystemMetrics(SM_CYSCREEN)));
    Resize(size);
    // The system sends no WM_SIZE when the size stays the same, so it is sent here to have the
    // controls arranged in any case.
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(size.cx, size.cy));
}

// The window is minimized behind the start screen when the program ends, so its present state says nothing.
void CVelmiraDlg::SaveWindowSize()
{
    // No size was ever noted, so the saved one is left as it is.
    if (!m_lastSize)
        return;
    const CSize size = AtLeastMinimum(*m_lastSize);
    const Profile profile = AppProfile();
    profile.SetInt(kSizeSection, "CX", size.cx);
    profile.SetInt(kSizeSection, "CY", size.cy);
    profile.SetInt(kSizeSection, "ZOOMED", m_bMaximized);
}

void CVelmiraDlg::OnSize(UINT type, CSize client)
{
    CBaseDialog::OnSize(type, client);
    // A minimized window has no room to arrange, and before initialization the controls may not
    // exist. Neither case may overwrite the size to be saved.
    if (type == SIZE_MINIMIZED || !m_bInitialized)
        return;

    m_lastSize = client;
    // The button's picture is replaced just when the state has changed.
    if (std::exchange(m_bMaximized, IsZoomed()) != IsZoomed())
        m_btnMax.SetBitmaps(m_bMaximized ? kRestoreButton : kMaximizeButton, DrawMode::OwnSize);
    ArrangeControls(client);
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void CVelmiraDlg::OnGetMinMaxInfo(MINMAXINFO& limits)
{
    limits.ptMinTrackSize = CPoint(kMinimumWindowSize.cx, kMinimumWindowSize.cy);

    // Left to itself a window without a caption covers the task bar, and hangs over the screen by its frame.
    MONITORINFO monitor{sizeof monitor};
    if (GetMonitorInfoW(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor)) {
        // The maximized position counts from the monitor's own corner. On a monitor from 1920 to
        // 3840 across, with a task bar of 40 below a height of 1080, the work area becomes
        // position (0, 0) and size 1920 x 1040.
        const CRect work = CRect(monitor.rcWork).Moved(-monitor.rcMonitor.left, -monitor.rcMonitor.top);
        limits.ptMaxPosition = work.TopLeft();
        limits.ptMaxSize = CPoint(work.Width(), work.Height());
    }
}

LRESULT CVelmiraDlg::OnNcHitTest(CPoint onScreen)
{
    static constexpr LRESULT kParts[3][3] = {
        {HTTOPLEFT, HTTOP, HTTOPRIGHT}, {HTLEFT, HTCLIENT, HTRIGHT}, {HTBOTTOMLEFT, HTBOTTOM, HTBOTTOMRIGHT}};
    // A maximized window has no edges to drag.
    if (IsZoomed())
        return HTCLIENT;
    const CRect inner = GetWindowRect().Inflated(-kSizingEdge, -kSizingEdge);
    // Gives 0 before the inner rectangle, 1 within it and 2 from its far edge on. For a window
    // from (0, 0) to (764, 564) the inner one is (4, 4) to (760, 560): the point (2, 300) is row
    // 1, column 0, HTLEFT, and (762, 562) is HTBOTTOMRIGHT.
    const auto third = [](int at, int from, int to) { return (at >= from) + (at >= to); };
    return kParts[third(onScreen.y, inner.top, inner.bottom)][third(onScreen.x, inner.left, inner.right)];
}

void CVelmiraDlg::SetMaximized(bool maximize)
{
    if (maximize != IsZoomed())
        ShowWindow(maximize ? SW_SHOWMAXIMIZED : SW_RESTORE);
}

void CVelmiraDlg::OnButtonMaximize()
{
    SetMaximized(!IsZoomed());
}

bool CVelmiraDlg::IsOverLogo(CPoint point) const
{
    return m_stMaster.GetRectInParent().Contains(point);
}

void CVelmiraDlg::OnLButtonDown(UINT, CPoint point)
{
    // The logo is tested first, so a press on it opens the page and does not drag the window.
    // Elsewhere, once a drag is detected, a press on a caption is feigned and the system does the
    // moving.
    if (IsOverLogo(point))
        OpenWebLink(kHomePageUrl);
    else if (!IsZoomed() && DragDetect(m_hWnd, ClientToScreen(point))) // a mere click may become a double click
        SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, ClientToScreen(point).ToParam());
}

void CVelmiraDlg::OnLButtonDblClk(UINT, CPoint)
{
    OnButtonMaximize();
}

void CVelmiraDlg::OnSysCommand(UINT id)
{
    // The system uses the low four bits of the command for itself, so they are masked off.
    // IDM_ABOUTBOX must therefore have them clear to be recognized.
    switch (id & 0xFFF0) {
    case IDM_ABOUTBOX:
        CAboutDialog().DoModal();
        return;
    case SC_RESTORE:
        return ShowWindow(SW_RESTORE);
    case SC_MINIMIZE:
        return Minimize();
    case SC_CLOSE:
        return OnButtonExit();
    default:
        return CBaseDialog::OnSysCommand(id);
    }
}

void CVelmiraDlg::OnSystemMenuButton()
{
    const CWindow button = GetDlgItem(IDC_MAIN_SYSTEM_MENU);
    if (!button.HasWindow())
        return;
    const CRect place = button.GetWindowRect();
    const HMENU menu = GetSystemMenu(m_hWnd, FALSE);
    // TPM_RETURNCMD makes the call return the chosen command instead of sending it. It is 0 when
    // the menu was closed without a choice, and nothing is sent then.
    if (const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD, place.left, place.bottom, 0, m_hWnd, nullptr))
        SendMessage(WM_SYSCOMMAND, chosen);
}

// The first tab holds the vehicle tree, and the last starts the client program.
void CVelmiraDlg::OnTab(Command& command)
{
    using enum CVerticalButton::State;
    const auto selected = std::ranges::find(m_btnTab, command.id, &CWindow::GetDlgCtrlID);
    // The tab that follows the chosen one gets a state of its own. When the last tab is chosen,
    // none follows.
    for (auto tab = m_btnTab.begin(); tab != m_btnTab.end(); ++tab)
        tab->SetState(tab == selected ? Selected : tab == selected + 1 ? AfterSelected : Normal);

    // Any tab but the first hides the tree.
    m_treeVehicle.SetVisible(command.id == IDC_BTN_TAB_1);
    if (command.id == IDC_BTN_TAB_4)
        StartProgram(ProgramPath(L"RUVovovi.exe"), {L"#" + g_pDoc->m_strClientArg});
}

bool CVelmiraDlg::CreateStatusBar()
{
    // Without a status bar there is nothing to divide or label, and the caller learns of it.
    if (!m_statusBar.CreateEx(0, STATUSCLASSNAMEW, WS_CHILD | WS_VISIBLE, {}, *this, IDC_MAIN_STATUS_BAR))
        return false;
    const int width = GetClientRect().Width();
    const int rightEdges[] = {width * 3 / 4, width / 4, -1};
    m_statusBar.SendMessage(SB_SETPARTS, std::size(rightEdges), &rightEdges);
    m_statusBar.SendMessage(SB_SETTEXTW, 0, LoadResourceString(IDS_STATUS_PANE_1).c_str());
    m_statusBar.SendMessage(SB_SETTEXTW, 1, LoadResourceString(IDS_STATUS_PANE_2).c_str());
    return true;
}
