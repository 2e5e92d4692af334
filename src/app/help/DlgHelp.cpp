#include "app/help/DlgHelp.h"

#include "document/VelmiraDoc.h"
#include "foundation/library/TextLookup.h"
#include "platform/Unicode.h"
#include "res/dialogs/Help.h"
#include "res/TextIds.h"
#include "ui/dialogs/SkinPicture.h"
#include "ui/help/HelpFiles.h"

#include <array>

namespace {

void DrawBandPiece(CDC& dc, const CBitmap& piece, int left, int right)
{
    DrawSkinSlices(dc, piece, std::array{SkinSlice{{left, 0, right, piece.GetSize().cy}, {{}, piece.GetSize()}}});
}

} // namespace

CDlgHelp::CDlgHelp(const CWindow* parent) : CDialog(IDD_HELP, parent) {}

void CDlgHelp::DoDataExchange()
{
    m_topics.SubclassDlgItem(IDC_HELP_TOPICS, *this);
    m_view.SubclassDlgItem(IDC_HELP_PAGE, *this);
    m_btnPrevious.SubclassDlgItem(IDC_HELP_PREVIOUS, *this);
    m_btnNext.SubclassDlgItem(IDC_HELP_NEXT, *this);
    m_btnBlank.SubclassDlgItem(IDC_HELP_BLANK, *this);
    m_btnOk.SubclassDlgItem(IDOK, *this);
    m_btnReturn.SubclassDlgItem(IDC_HELP_RETURN, *this);
}

bool CDlgHelp::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CDlgHelp> kRoutes[] = {
        {IDC_HELP_TOPICS, NM_DBLCLK, &CDlgHelp::OpenSelectedTopic},
        {IDC_HELP_NEXT, BN_CLICKED, &CDlgHelp::OnNextPage},
        {IDC_HELP_PREVIOUS, BN_CLICKED, &CDlgHelp::OnPrevPage},
        {IDC_HELP_RETURN, BN_CLICKED, &CDlgHelp::OnReturn},
    };
    return RouteCommand(*this, kRoutes, command) || CDialog::OnCmdMsg(command);
}

bool CDlgHelp::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!LibFileExists(g_szSkinLib.Get()))
        return false;

    SetWindowText(LoadText(IDT_SELECT_VEHICLE));
    m_btnPrevious.SetText(LoadText(IDT_PAGE_UP));
    m_btnNext.SetText(LoadText(IDT_PAGE_DOWN));
    m_btnOk.SetText(LoadText(IDT_OK));
    m_btnReturn.SetText(LoadText(IDT_BACK));
    ArrangeControls();
    LoadHelpIndex();
    return false; // a hidden window must not take the focus
}

void CDlgHelp::ArrangeControls()
{
    constexpr int kButtonRow = 515;
    constexpr CSize kButton(80, 80);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    MoveWindow({0, 0, width, GetSystemMetrics(SM_CYSCREEN)});
    m_topics.MoveWindow({{0, 30}, CSize(220, 483)});
    m_view.MoveWindow({{222, 30}, CSize(578, 483)});
    m_btnPrevious.MoveWindow({{0, kButtonRow}, kButton});
    m_btnNext.MoveWindow({{82, kButtonRow}, kButton});
    m_btnBlank.MoveWindow({{164, kButtonRow}, CSize(width - 330, kButton.cy)});
    m_btnOk.MoveWindow({{width - 164, kButtonRow}, kButton});
    m_btnReturn.MoveWindow({{width - 82, kButtonRow}, kButton});
}

void CDlgHelp::LoadHelpIndex()
{
    m_topics.SetFont(m_fontTree.Get());
    std::array<HTREEITEM, 4> parentAt{TVI_ROOT, TVI_ROOT, TVI_ROOT}; // for each level
    const unsigned codePage = HelpCodePage();
    for (const HelpTopic& topic : ParseHelpIndex(ReadWholeFile(HelpIndexPath()).value_or(""), codePage)) {
        const HTREEITEM parent = parentAt[topic.level];
        parentAt[topic.level + 1] = m_topics.InsertItem(ToWide(topic.text, codePage), parent);
        if (parent != TVI_ROOT)
            m_topics.Expand(parent);
    }
}

void CDlgHelp::OpenSelectedTopic()
{
    const HTREEITEM selected = m_topics.GetSelectedItem();
    if (!selected)
        return;
    // Back in the index's code page, which holds every character that came from it.
    m_view.SetPageName(HelpTopic{.text = ToText(m_topics.GetWideItemText(selected), HelpCodePage())}.PageName());
    m_view.ResetScroll();
    m_view.RedrawWindow();
}

void CDlgHelp::OnNextPage()
{
    m_view.m_nFirstLine += m_view.m_nFirstLine < m_view.m_nLineCount;
    m_view.Invalidate(false);
}

void CDlgHelp::OnPrevPage()
{
    m_view.m_nFirstLine -= m_view.m_nFirstLine > 0;
    m_view.Invalidate(false);
}

bool CDlgHelp::OnEraseBkgnd(CDC& dc)
{
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, RGB(0, 0, 0));

    const SkinPicture left = LoadSkinPicture({}, IDB_TITLE_LEFT);
    const SkinPicture right = LoadSkinPicture({}, IDB_TITLE_RIGHT);
    const CRect middle(left->GetSize().cx, 0, client.right - right->GetSize().cx, left->GetSize().cy);
    DrawBandPiece(dc, *left, 0, middle.left);
    DrawBandPiece(dc, *LoadSkinPicture({}, IDB_TITLE_MIDDLE), middle.left, middle.right);
    DrawBandPiece(dc, *right, middle.right, client.right);

    const auto font = dc.Select(g_pDoc->m_fontText16);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    // At the top of the band, not centred in it.
    dc.DrawText(LoadText(IDT_INFORMATION_TITLE), {middle.left + 5, 0, 400, 30}, DT_TOP);
    return true;
}
