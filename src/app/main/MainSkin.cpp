// The main window's background, pieced together from one picture, and its buttons' pictures.
#include "app/main/VelmiraDlg.h"
#include "app/VehicleChoice.h"
#include "foundation/paths/ProgramPaths.h"
#include "res/Pictures.h"

namespace {

constexpr CRect kLogoPiece{499, 296, 1019, 679};

// Each target with its piece of the 1024 x 768 picture, in the order in which they are drawn.
std::vector<SkinSlice> SkinPieces(const SkinLayout& skin, CSize client)
{
    constexpr int kEdge = 4;
    const CSize area(client.cx + GetSystemMetrics(SM_CXBORDER), client.cy + 2 * GetSystemMetrics(SM_CYBORDER));
    const int top = skin.titleBand.bottom;
    const int menuRight = skin.funcSelBand.right;
    const int meterRight = skin.gaugeB.right;
    const CRect leftSeparator(menuRight, top, menuRight + 4, skin.menuPanel.bottom + 5);
    // Normally six pixels wide, from left + 494 to left + 500 in the terms of Growth, and at least
    // five if the list starts closer.
    const CRect rightSeparator(meterRight, top, std::max<int>(skin.dtcList.left, meterRight + 5), skin.gaugeB.bottom);
    // The first piece stretches a 50 x 50 patch over the whole area, so it must come first; the
    // others are drawn over it and leave it visible where none of them reaches.
    return {
        {{{}, area}, {{510, 43}, {50, 50}}},
        {skin.titleBand, {{4, 0}, {1016, 33}}},
        {skin.funcSelBand, {{4, 33}, {261, 40}}},
        {skin.funcSelLabel, {{4, 73}, {260, 24}}},
        {leftSeparator, {{265, 33}, {265, 234}}},
        {rightSeparator, {{494, 33}, {5, 234}}},
        {skin.dataStreamBand, {{4, 268}, {1016, 28}}},
        {skin.bottomBand, {{4, 677}, {1024, 91}}},
        {{{}, {kEdge, area.cy}}, {{0, 0}, {kEdge, 768}}},
        {{{client.cx - kEdge, 0}, {kEdge, area.cy}}, {{1020, 0}, {kEdge, 768}}},
    };
}

// The vehicle type's own picture when there is one, else the skin's piece.
void DrawCarTypeLogo(CDC& dc, const CRect& target, const CBitmap& skin)
{
    const Path file = GetCarTypeLogoPath();
    const SkinPicture logo = file.empty() ? nullptr : LoadSkinPicture(file);
    // The same piece is cut from either picture, so a vehicle type's own picture must have its
    // logo at these coordinates, 520 x 383 from (499, 296).
    DrawSkinSlices(dc, logo ? *logo : skin, std::array{SkinSlice{target, kLogoPiece}});
}

void SetStretched(std::span<CButtonEx> buttons, const ButtonPictures& pictures)
{
    for (CButtonEx& button : buttons)
        button.SetBitmaps(pictures, DrawMode::Stretch);
}

} // namespace

bool CVelmiraDlg::SetBackgroundImage(const Path& picture)
{
    // The path is stored even if the file is missing; the result tells whether it exists.
    m_strBkPicture = picture.empty() ? GetConfigFolder() + L"maininterface.bmp" : picture;
    return IsFile(m_strBkPicture);
}

void CVelmiraDlg::SetBrandBackground()
{
    // If the search gives an empty path, SetBackgroundImage takes the default picture.
    SetBackgroundImage(FindSkinFile(L"m" + g_szCarTypeKey));
}

bool CVelmiraDlg::OnEraseBkgnd(CDC& dc)
{
    // When the skin has no layout or picture, or the final copy fails, the erasing is left to the
    // base class.
    return PaintSkinBackground(dc) || CBaseDialog::OnEraseBkgnd(dc);
}

bool CVelmiraDlg::PaintSkinBackground(CDC& dc)
{
    const SkinPicture picture = GetBackground();
    if (!m_skinLayout || !picture)
        return false;

    const CRect client = GetClientRect();
    // The bitmap is kept from call to call and replaced when the client size has changed.
    if (m_background.GetSize() != client.Size())
        m_background = CBitmap::Compatible(dc.Handle(), client.Size());
    CMemoryDC offScreen(dc.Handle(), m_background.Get());
    // Without the bitmap or its DC the pieces are drawn straight to the window.
    const bool buffered = m_background && offScreen;
    CDC& canvas = buffered ? offScreen : dc;
    if (buffered) {
        // Transparent labels have little patches erased all the time.
        const CRect needed = dc.GetClipBox();
        // Outside this clip the buffer may hold old pixels. They do not reach the window, because
        // the final BitBlt spans the whole client but dc clips it to the area being erased.
        IntersectClipRect(offScreen.Handle(), needed.left, needed.top, needed.right, needed.bottom);
    }

    DrawSkinSlices(canvas, *picture, SkinPieces(*m_skinLayout, client.Size()));
    // DrawCarTypeLogo looks for a picture file and may load it, so the visibility test spares that
    // work when the erased patch lies outside the main list.
    if (IsLogoShown() && RectVisible(canvas.Handle(), &m_skinLayout->mainList))
        DrawCarTypeLogo(canvas, m_skinLayout->mainList, *picture);
    return !buffered || dc.BitBlt(client, offScreen);
}

bool CVelmiraDlg::IsLogoShown() const
{
    // The information box and the Flash pane share the main list's place, so the logo gives way
    // while either is visible, and also while the first menu is awaited.
    return !m_bAwaitFirstMenu && !m_editInfo.IsWindowVisible() && !m_flashPane.IsWindowVisible();
}

void CVelmiraDlg::InvalidateLogo()
{
    if (m_skinLayout)
        InvalidateRect(m_skinLayout->mainList);
}

HBRUSH CVelmiraDlg::OnCtlColor(CDC& dc, CWindow control, UINT message)
{
    const int id = control.GetDlgCtrlID();
    if (id != IDC_MAIN_DATASTREAM && id != IDC_MAIN_FUNCSEL)
        return CBaseDialog::OnCtlColor(dc, control, message);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    // The brush must outlive this call, since Windows paints with it afterwards, so it is a member
    // and not a local.
    return m_brPanelLabel.Get();
}

void CVelmiraDlg::SetButtonBitmaps()
{
    static constexpr ButtonPictures kBottom[] = {
        {IDB_SOFTWARE_UPGRADE, IDB_SOFTWARE_UPGRADE_PRESSED, IDB_SOFTWARE_UPGRADE_HOVER, 0, 0, IDB_BOTTOM_MASK},
        {IDB_HARDWARE_UPGRADE, IDB_HARDWARE_UPGRADE_PRESSED, IDB_HARDWARE_UPGRADE_HOVER, 0, 0, IDB_BOTTOM_MASK},
        {IDB_USER, IDB_USER_PRESSED, IDB_USER_HOVER, 0, 0, IDB_BOTTOM_MASK},
        {IDB_HELP, IDB_HELP_PRESSED, IDB_HELP_HOVER, 0, 0, IDB_BOTTOM_MASK},
        {IDB_SETTING, IDB_SETTING_PRESSED, IDB_SETTING_HOVER, 0, 0, IDB_BOTTOM_MASK},
        {IDB_EXIT, IDB_EXIT_PRESSED, IDB_EXIT_HOVER, 0, 0, IDB_BOTTOM_MASK},
    };
    // Pictures are paired with buttons by index, so kBottom needs an entry for each button, in the
    // order of m_btnBottom.
    for (std::size_t i = 0; i < m_btnBottom.size(); ++i)
        SetStretched({&m_btnBottom[i], 1}, kBottom[i]);

    constexpr ButtonPictures kMenu{IDB_MENU, IDB_MENU_PRESSED, IDB_MENU_HOVER, 0, 0, IDB_MENU_MASK};
    SetStretched(m_btnMenu, kMenu);
    SetStretched(m_btnBar, kMenu);
    SetStretched(m_btnExtra, {IDB_EXTRA, IDB_EXTRA_PRESSED, IDB_EXTRA_HOVER, 0, 0, IDB_EXTRA_MASK});
    SetStretched(m_btnL, {IDB_SIDE, IDB_SIDE_PRESSED, IDB_SIDE_HOVER, IDB_SIDE_DISABLED, 0, IDB_SIDE_MASK});
    SetStretched({&m_btnFixed, 1}, {IDB_FIXED, IDB_FIXED_PRESSED, IDB_FIXED_HOVER, 0, 0, IDB_PANEL_ROW_MASK});
    SetStretched({&m_btnMenu10, 1}, {IDB_MENU10, IDB_MENU10_PRESSED, IDB_MENU10_HOVER, 0, 0, IDB_PANEL_ROW_MASK});

    m_btnMin.SetBitmaps(kMinimizeButton, DrawMode::OwnSize);
    m_btnMax.SetBitmaps(kMaximizeButton, DrawMode::OwnSize);
    m_btnClose.SetBitmaps(kCloseButton, DrawMode::OwnSize);

    m_btnTab[0].SetBitmaps(IDB_TAB_FIRST, IDB_TAB_FIRST_SELECTED, 0);
    m_btnTab[1].SetBitmaps(IDB_TAB_MIDDLE, IDB_TAB_MIDDLE_SELECTED, IDB_TAB_MIDDLE_FOLLOWING);
    m_btnTab[2].SetBitmaps(IDB_TAB_MIDDLE, IDB_TAB_MIDDLE_SELECTED, IDB_TAB_MIDDLE_FOLLOWING);
    m_btnTab[3].SetBitmaps(IDB_TAB_LAST, IDB_TAB_LAST_SELECTED, IDB_TAB_LAST_FOLLOWING);
}
