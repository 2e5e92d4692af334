/*
 * Gives dialogs a picture background, an icon, dragging by the client area and a close button.
 * SetBackground stores the picture's source, and each erase loads it through GetBackground and
 * draws it in the slices that SliceBackground returns, which a derived dialog can override.
 */
#include "ui/dialogs/BaseDialog.h"

#include "document/VelmiraDoc.h"
#include "res/Pictures.h"

// Null while there is no document. The document keeps ownership of the brush, so callers must not
// delete it.
HBRUSH GetBkBrush()
{
    return g_pDoc ? g_pDoc->m_brBack.Get() : nullptr;
}

CBaseDialog::CBaseDialog(int templateId, const CWindow* parent)
    : CDialog(templateId, parent), m_hDlgIcon(LoadResourceIcon(IDI_KAVRO))
{}

std::optional<Path> CBaseDialog::FindButtonSound(int id) const
{
    const auto found = m_buttonSounds.find(id);
    return found == m_buttonSounds.end() ? std::nullopt : std::optional(found->second);
}

bool CBaseDialog::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CBaseDialog> kRoutes[] = {
        {IDC_TITLE_CLOSE, BN_CLICKED, &CBaseDialog::OnCloseButton},
    };
    // The dialog's own routes come first, and only a command they do not take goes on to CDialog.
    return RouteCommand(*this, kRoutes, command) || CDialog::OnCmdMsg(command);
}

void CBaseDialog::SetBackground(const Path& name, int builtInId)
{
    m_strBkPicture = FindSkinFile(name);
    m_nBkBitmap = builtInId;
}

std::vector<SkinSlice> CBaseDialog::SliceBackground(CSize picture, CSize client) const
{
    return {{.target = {{}, client}, .source = {{}, picture}}};
}

bool CBaseDialog::DrawBackground(CDC& dc)
{
    const SkinPicture picture = GetBackground();
    if (picture)
        DrawSkinSlices(dc, *picture, SliceBackground(picture->GetSize(), GetClientRect().Size()));
    return picture != nullptr;
}

bool CBaseDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SendMessage(WM_SETICON, ICON_BIG, m_hDlgIcon);
    SendMessage(WM_SETICON, ICON_SMALL, m_hDlgIcon);
    return true;
}

bool CBaseDialog::OnEraseBkgnd(CDC& dc)
{
    // The plain background is erased only if no picture could be drawn.
    return DrawBackground(dc) || CDialog::OnEraseBkgnd(dc);
}

void CBaseDialog::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    const CPaintDC dc(*this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.Handle()));
    const CSize client = GetClientRect().Size();
    // Adding 1 rounds an odd remainder up: 35 wide with a 32-wide icon gives 2.
    DrawIcon(dc.Handle(), (client.cx - GetSystemMetrics(SM_CXICON) + 1) / 2,
             (client.cy - GetSystemMetrics(SM_CYICON) + 1) / 2, m_hDlgIcon);
}

void CBaseDialog::OnLButtonDown(UINT keys, CPoint point)
{
    // Poses as a press on the caption, so that Windows moves the dialog. Such messages carry
    // screen coordinates, hence the conversion.
    if (m_bDragMove)
        SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, ClientToScreen(point).ToParam());
    CDialog::OnLButtonDown(keys, point);
}
