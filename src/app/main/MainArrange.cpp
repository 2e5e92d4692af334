// Putting the main window's controls and fonts where MainLayout.h says.
#include "app/main/VelmiraDlg.h"
#include "ui/controls/ListColumns.h"
#include "ui/dialogs/RedrawProxy.h"

#include <algorithm>

namespace {

// A positive font height is that of the whole cell, a negative one that of the characters alone.
constexpr int kLargeListFont = 22;
constexpr int kSmallListFont = 15;
constexpr int kLabelFont = -16;

CFont HeavyFont(const CWindow& like, int height)
{
    // Face and character set come from the given window's font; height and weight are replaced.
    LOGFONTW description = DescribeFont(like.GetFont());
    description.lfHeight = height;
    description.lfWeight = FW_HEAVY;
    return CFont(description);
}

void SetFonts(std::span<CButtonEx> buttons, const CFont& font)
{
    for (const CButtonEx& button : buttons)
        button.SetFont(font.Get());
}

// Code, description and state: the description takes what is left, and the list scrolls rather than cut a text.
void FitDtcColumns(CStreamListCtrl& list)
{
    constexpr int kCode = 0, kDescription = 1, kState = 2;
    constexpr int kMargin = 20;

    // With fewer than three rows the state column keeps its width. Otherwise, beside a code column
    // of 80, a widest state of 60 makes the column 80, and one of 100 widens a column of 90 to 120
    // but leaves one of 110 alone.
    if (list.GetItemCount() >= 3) {
        const int widest = GetListColumnTextWidth(list, kState);
        if (widest < list.GetColumnWidth(kCode))
            list.SetColumnWidth(kState, list.GetColumnWidth(kCode));
        else if (widest > 0 && list.GetColumnWidth(kState) < widest)
            list.SetColumnWidth(kState, widest + kMargin);
    }
    FillListColumn(list, kDescription);
    const int widest = GetListColumnTextWidth(list, kDescription);
    // An overhang of up to 10 is let pass: in a column of 200 a text of 210 changes nothing, while
    // one of 211 widens it to 231.
    if (widest > 0 && list.GetColumnWidth(kDescription) + 10 < widest)
        list.SetColumnWidth(kDescription, widest + kMargin);
}

void FitStreamColumns(CStreamListCtrl& list)
{
    constexpr int kName = 0, kValue = 1, kUnit = 2;
    constexpr int kMargin = 25;

    // Value and unit get their widths first, since the name column fills what they leave.
    SetListColumnWidth(list, kValue, false, kMargin);
    SetListColumnWidth(list, kUnit, false, kMargin);
    FillListColumn(list, kName);
}

} // namespace

void CVelmiraDlg::CreateFonts()
{
    m_fontListLarge = HeavyFont(*this, kLargeListFont);
    m_fontListSmall = HeavyFont(*this, kSmallListFont);
    m_fontLabels = HeavyFont(*this, kLabelFont);

    // ApplyFonts changes the fonts of the code list, the stream list and the information text when
    // m_bLargeFonts flips, so the large font given here has to agree with that flag's starting
    // value.
    for (const CWnd* list : std::array<CWnd*, 5>{&m_listMain, &m_listMenu, &m_listDtc, &m_listStream, &m_editInfo})
        list->SetFont(m_fontListLarge.Get());
    for (const CWnd* label : {&m_stFuncSel, &m_stDtcTitle, &m_stDataStream, &m_meters[0].name, &m_meters[1].name})
        label->SetFont(m_fontLabels.Get());
    SetFonts(m_btnBar, m_fontLabels);
}

void CVelmiraDlg::ArrangeControls(CSize client)
{
    // Held by a name so that it lasts until the function ends, over all the moves below; an
    // unnamed temporary would be gone after this line.
    const CRedrawProxy noDrawing(*this);
    const int border = GetStyle() & WS_BORDER ? GetSystemMetrics(SM_CXBORDER) : 0;
    const MainLayout layout = ComputeMainLayout(client, GetWindowRect().Size(), border);

    m_skinLayout = layout.skin;
    // Fonts and places come before the columns, whose widths depend on both the measured texts and
    // the room in the list.
    ApplyFonts(layout);
    PlaceControls(layout.places);
    FitDtcColumns(m_listDtc);
    FitStreamColumns(m_listStream);
    // Without a button count yet, the menu is laid out for its full number of buttons.
    LayoutMenu(m_nMenuButtonCount < 1 ? kMenuButtonCount : m_nMenuButtonCount);
}

void CVelmiraDlg::ArrangeFixedLayout()
{
    PlaceControls(FixedMainPlaces());
}

void CVelmiraDlg::ApplyFonts(const MainLayout& layout)
{
    // exchange stores the new value and returns the old one, so the lists get a new font just when
    // the size class changes, not on every step of a resize.
    if (std::exchange(m_bLargeFonts, layout.largeFonts) != layout.largeFonts) {
        for (const CWnd* list : std::array<CWnd*, 3>{&m_listDtc, &m_listStream, &m_editInfo})
            list->SetFont((m_bLargeFonts ? m_fontListLarge : m_fontListSmall).Get());
    }

    // The old fonts live until no button has them.
    const CFont old[] = {std::exchange(m_fontBottomButtons, HeavyFont(*this, -layout.bottomFont)),
                         std::exchange(m_fontExtraButtons, HeavyFont(*this, -layout.extraFont)),
                         std::exchange(m_fontMenuButtons, HeavyFont(*this, -layout.menuFont)),
                         std::exchange(m_fontBarButtons, HeavyFont(*this, -layout.barFont))};
    SetFonts(m_btnBottom, m_fontBottomButtons);
    SetFonts(m_btnExtra, m_fontExtraButtons);
    SetFonts(m_btnMenu, m_fontMenuButtons);
    m_btnMenu10.SetFont(m_fontBarButtons.Get());
    m_btnFixed.SetFont(m_fontBarButtons.Get());
}

void CVelmiraDlg::PlaceControls(const MainPlaces& places)
{
    // The pairs refer to the controls themselves. The main list, the flash pane and the
    // information text share one rectangle, so whichever of them is visible fills it.
    const std::pair<const CWindow&, CRect> controls[] = {
        {m_stMaster, places.logo},          {m_btnMin, places.titleButtons[0]},
        {m_btnMax, places.titleButtons[1]}, {m_btnClose, places.titleButtons[2]},
        {m_stFuncSel, places.funcSel},      {m_meters[0].name, places.nameA},
        {m_meters[0].gauge, places.gaugeA}, {m_meters[1].name, places.nameB},
        {m_meters[1].gauge, places.gaugeB}, {m_stDtcTitle, places.dtcTitle},
        {m_listDtc, places.dtcList},        {m_stDataStream, places.dataStream},
        {m_listStream, places.streamList},  {m_listMain, places.mainList},
        {m_flashPane, places.mainList},     {m_editInfo, places.mainList},
    };
    for (const auto& [control, place] : controls)
        control.MoveWindow(place);
    GetDlgItem(IDC_MAIN_TEXT_B).MoveWindow(places.textB);
    MoveControlRow(m_btnExtra, places.extraButtons);
    MoveControlRow(m_btnBottom, places.bottomButtons);
    PlaceMenuButtons(places.menu);

    m_rcDataStream = places.dataStream;
    PlaceBarButtons();
    // Comes last, because it widens the title from the place it was just given. Each new
    // arrangement starts again from the plain place, so the widening does not add up.
    FitDtcTitle();
}

// In a small window, or a wordy language, the title needs more than its place; there is room on both sides.
void CVelmiraDlg::FitDtcTitle()
{
    CClientDC dc(m_stDtcTitle);
    // Without the label's font in the device context the text would be measured in another one.
    // The returned object is held until the measuring is done.
    const auto font = dc.Select(m_fontLabels);
    const CRect place = m_stDtcTitle.GetRectInParent();
    const int lacking = dc.GetTextExtent(m_stDtcTitle.GetWideText()).cx - place.Width();
    // A text of 131 in a place of 100 lacks 31; 31 / 2 + 1 adds 16 on both sides, which makes 132.
    // The extra 1 makes up for the half that the division drops.
    if (lacking > 0)
        m_stDtcTitle.MoveWindow(place.Inflated(lacking / 2 + 1, 0));
}

// While tracking, just a rectangle is drawn and the controls stay where they are, so dx is the
// whole distance from their present places and not the last step. The call without tracking moves
// them.
void CVelmiraDlg::MoveSplitter(int dx, bool tracking)
{
    constexpr int kNarrowest = 40;
    CRect tree = m_treeVehicle.GetRectInParent();
    CRect list = m_listMain.GetRectInParent();
    tree.right += dx;
    list.left += dx;
    // A move that would leave the tree or the list 40 wide or less is ignored.
    if (tree.Width() <= kNarrowest || list.Width() <= kNarrowest)
        return;

    if (tracking) {
        // Drawing a focus rectangle a second time removes it.
        const CClientDC dc(*this);
        if (m_rcSplitter)
            DrawFocusRect(dc.Handle(), &*m_rcSplitter);
        m_rcSplitter = CRect(tree.right, tree.top, list.left, tree.bottom);
        DrawFocusRect(dc.Handle(), &*m_rcSplitter);
        return;
    }

    // The last rectangle is forgotten without being drawn away; the Invalidate below has the
    // window painted anew.
    m_rcSplitter.reset();
    m_treeVehicle.MoveWindow(tree);
    m_listMain.MoveWindow(list);
    // The bar buttons, the path and the title stand over or under the list, so they go sideways
    // with its left edge.
    const auto shift = [dx](const CWindow& control) { control.MoveWindow(control.GetRectInParent().Moved(dx, 0)); };
    std::ranges::for_each(m_btnBar, shift);
    shift(m_stPath);
    shift(m_stTitle);
    Invalidate();
}
