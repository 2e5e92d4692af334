/*
 * Lets a dialog be resized, moves its controls along and keeps its size in the profile. OnCreate
 * settles the minimum size, OnInitDialog records the template's client size and then restores a
 * saved one, and OnSize moves the controls from the last recorded size to the new one. OnDestroy
 * saves before it clears that state. The recorded client size ties these steps together, so it
 * must be right before anything resizes the dialog.
 */
#include "ui/dialogs/ResizingDialog.h"

#include "foundation/paths/ProgramPaths.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

constexpr std::string_view kWidthKey = "CX";
constexpr std::string_view kHeightKey = "CY";
constexpr std::string_view kZoomedKey = "ZOOMED";

} // namespace

bool CResizingDialog::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CResizingDialog> kRoutes[] = {
        {IDC_TITLE_MINIMIZE, BN_CLICKED, &CResizingDialog::OnMinimizeButton},
        {IDC_TITLE_MAXIMIZE, BN_CLICKED, &CResizingDialog::OnMaximizeButton},
    };
    return RouteCommand(*this, kRoutes, command) || CBaseDialog::OnCmdMsg(command);
}

std::string CResizingDialog::GetProfileSection() const
{
    // The section is the template number in hexadecimal, 300 becoming "12c", so renumbering a
    // template loses its saved size.
    return Format("%x", GetTemplateId());
}

bool CResizingDialog::WasZoomed() const
{
    // With nothing saved yet the answer is true.
    return AppProfile().GetInt(GetProfileSection(), kZoomedKey, 1) != 0;
}

bool CResizingDialog::OnCreate(const CREATESTRUCTW& creation)
{
    // A minimum set beforehand is kept; otherwise it is half the size at creation, 400 for a width
    // of 800.
    if (m_szMinTrack.cx <= 0)
        m_szMinTrack.cx = creation.cx / 2;
    if (m_szMinTrack.cy <= 0)
        m_szMinTrack.cy = creation.cy / 2;
    return CBaseDialog::OnCreate(creation);
}

bool CResizingDialog::OnInitDialog()
{
    CBaseDialog::OnInitDialog();
    // The controls stand where the template put them, for this size, whether or not a WM_SIZE has said so.
    m_szLastClient = GetClientRect().Size();
    // Has to follow the recording above, since resizing calls OnSize, which measures the change
    // from that size.
    if (m_bSaveRestore)
        RestoreSize();
    return false;
}

void CResizingDialog::RestoreSize()
{
    const CSize current = GetWindowRect().Size();
    const auto restored = [&](std::string_view key, int now, int minimum, int screen) {
        const int saved = AppProfile().GetInt(GetProfileSection(), key, 0);
        // A saved 0 means none, and the current size stands in. The screen has the last word: with
        // a minimum of 400 and a screen of 1920, 300 becomes 400 and 2500 becomes 1920.
        return std::min(std::max(saved == 0 ? now : saved, minimum), GetSystemMetrics(screen));
    };
    Resize({restored(kWidthKey, current.cx, m_szMinTrack.cx, SM_CXSCREEN),
            restored(kHeightKey, current.cy, m_szMinTrack.cy, SM_CYSCREEN)});
}

void CResizingDialog::SaveSize() const
{
    const CSize size = IsZoomed() || IsIconic() ? m_szLastClient : GetWindowRect().Size();
    const std::string section = GetProfileSection();
    AppProfile().SetInt(section, kWidthKey, std::max(size.cx, m_szMinTrack.cx));
    AppProfile().SetInt(section, kHeightKey, std::max(size.cy, m_szMinTrack.cy));
    AppProfile().SetInt(section, kZoomedKey, IsZoomed());
}

void CResizingDialog::OnSize(UINT type, CSize client)
{
    CBaseDialog::OnSize(type, client);
    // A minimised dialog has no useful client size, so the last one is kept for when it comes
    // back.
    if (type == SIZE_MINIMIZED)
        return;

    const CSize last = std::exchange(m_szLastClient, client);
    // Without an earlier size there is nothing to measure from, so the first one is only recorded.
    if (last.cx == 0 || last == client)
        return;
    m_bSized = true;
    for (const auto& [id, anchors] : m_arrCtrlFlags) {
        const CWindow control = GetDlgItem(id);
        // The controls move without repainting, and the whole dialog is redrawn once after the
        // loop.
        control.MoveWindow(FollowAnchors(control.GetRectInParent(), anchors, last, client), false);
    }
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN); // the background is stretched too
}

void CResizingDialog::OnGetMinMaxInfo(MINMAXINFO& limits)
{
    // Windows can ask before OnCreate has set a minimum, and then its own limits stand.
    if (m_szMinTrack.cx != 0)
        limits.ptMinTrackSize = {m_szMinTrack.cx, m_szMinTrack.cy};
}

LRESULT CResizingDialog::OnNcHitTest(CPoint onScreen)
{
    LRESULT hit = CBaseDialog::OnNcHitTest(onScreen);
    const CRect window = GetWindowRect();
    // The grip has no window of its own: it is a corner the size of the scroll bars' meeting
    // point.
    const CRect grip(window.right - GetSystemMetrics(SM_CXHSCROLL), window.bottom - GetSystemMetrics(SM_CYVSCROLL),
                     window.right, window.bottom);
    if (hit == HTCLIENT && m_bSizeGrip && grip.Contains(onScreen))
        hit = HTBOTTOMRIGHT;
    // A maximised dialog cannot be sized, so its corner counts as ordinary client area.
    return IsZoomed() && (hit == HTBOTTOMRIGHT || hit == HTGROWBOX) ? HTCLIENT : hit;
}

// Windows ignores a press on the grip while the system menu's "Size" is grey, as it is without a sizing frame.
LRESULT CResizingDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The low four bits of the size command name the edge to drag, so the two values are combined.
    if (message == WM_NCLBUTTONDOWN && wParam == HTBOTTOMRIGHT)
        return SendMessage(WM_SYSCOMMAND, SC_SIZE | WMSZ_BOTTOMRIGHT, lParam);
    return CBaseDialog::WindowProc(message, wParam, lParam);
}

void CResizingDialog::OnDestroy()
{
    if (m_bSaveRestore && (m_bSized || IsZoomed()) && m_szLastClient.cx != 0 && m_szLastClient.cy != 0)
        SaveSize();
    // Cleared only after SaveSize, which reads both. The same object can then be created again and
    // starts with no recorded size.
    m_szLastClient = m_szMinTrack = {};
    m_bSized = false;
    CBaseDialog::OnDestroy();
}
