// Placing the start screen's controls, and its maximized state.
#include "app/start/DlgCarType.h"

#include "app/start/StartLayout.h"

namespace {

constexpr CRect kPictureRect(30, 57, 993, 634);

} // namespace

void CDlgCarType::ScaleFont(CFont& font, int height, std::span<CButtonEx> buttons)
{
    CFont scaled = CFont::Variant(GetFont(), height, FW_HEAVY);
    for (const CButtonEx& button : buttons)
        button.SetFont(scaled.Get(), false);
    font = std::move(scaled);
}

void CDlgCarType::ArrangeControls()
{
    const StartLayout layout(GetClientRect().Size());

    const ControlRow title = layout.TitleButtons();
    m_btnTitle1.MoveWindow(title[0], false);
    m_btnTitle2.MoveWindow(title[1], false);
    m_btnTitle3.MoveWindow(title[2], false);

    MoveControlRow(m_btnBottomRow, layout.BottomRow());
    ScaleFont(m_fontBottomRow, layout.BottomRowFontHeight(), m_btnBottomRow);

    MoveControlRow(m_btnBrands, layout.BrandButtons());
    ScaleFont(m_fontBrands, layout.ButtonFontHeight(), m_btnBrands);
    for (std::size_t i = 0; i < m_flashBrands.size(); ++i)
        m_flashBrands[i].MoveWindow(m_btnBrands[i].GetRectInParent(), false);

    const ControlRow page = layout.VersionButtons(ShownVersions());
    MoveControlRow(m_btnVersions, page);
    m_btnDtcLookup.MoveWindow(page[ShownVersions()], false);
    m_btnConnector.MoveWindow(page[ShownVersions() + 1], false);
    m_btnBack.MoveWindow(page[ShownVersions() + 2], false);
    m_btnBack.SetFont(m_fontBrands.Get(), false);

    CClientDC dc(*this);
    const auto font = dc.Select(m_stVersion.GetFont());
    m_stVersion.MoveWindow(layout.VersionLabel(dc.GetTextExtent(m_stVersion.GetWideText()).cx), false);
    m_stPicture.MoveWindow(kPictureRect, false);
    m_proclaim.Resize();
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CDlgCarType::OnSize(UINT type, CSize client)
{
    CResizingDialog::OnSize(type, client);
    if (type == SIZE_MINIMIZED || !m_bLayoutReady)
        return;
    m_bDragMove = !IsZoomed();
    m_btnTitle2.SetBitmaps(IsZoomed() ? kRestoreButton : kMaximizeButton, DrawMode::Stretch);
    ArrangeControls();
}

void CDlgCarType::MaximizeRestore()
{
    ShowWindow(IsZoomed() ? SW_RESTORE : SW_SHOWMAXIMIZED);
}

void CDlgCarType::OnLButtonDblClk(UINT keys, CPoint point)
{
    MaximizeRestore();
    CResizingDialog::OnLButtonDblClk(keys, point);
}
