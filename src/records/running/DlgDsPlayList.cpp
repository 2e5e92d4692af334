/*
 * Shows the chosen rows of a record as lists of numbered texts and lets the user move through the
 * rows and scroll the values. LoadRecord copies the row numbers from the document, and LoadColumns
 * fills both columns from m_nFirst on, reading the files again after each turn. The number of
 * columns shown is only a matter of layout: LayoutColumns moves the controls, and the second
 * column stays filled while it is out of sight. The controls must exist before LoadRecord, as it
 * writes straight into them.
 */
#include "records/running/DlgDsPlayList.h"

#include "document/VelmiraDoc.h"
#include "foundation/language/Language.h"
#include "platform/Text.h"
#include "records/running/RunRecordFile.h"
#include "records/running/SampleBuffer.h"
#include "res/dialogs/PlayList.h"
#include "res/TextIds.h"

#include <algorithm>

namespace {

constexpr CRecordDialog::Button kButtons[] = {
    {IDC_PLAY_LIST_LEFT, IDT_PLAY_LEFT},
    {IDC_PLAY_LIST_RIGHT, IDT_PLAY_RIGHT},
    {IDC_PLAY_LIST_EXIT, IDT_BACK},
    {IDC_PLAY_LIST_UP, IDT_PAGE_UP},
    {IDC_PLAY_LIST_DOWN, IDT_PAGE_DOWN},
    {IDC_PLAY_LIST_MODE},
    {IDC_PLAY_LIST_HELP},
};

// In pixels: what the labels and the lists share out among them.
constexpr CRect kLabelBand{{2, 19}, CSize(235, 28)};
constexpr CRect kListBand{{2, 50}, CSize(235, 214)};
constexpr int kColumnGap = 3;
constexpr int kFontHeight = -11; // two lines to a label

// Numbers and texts both come back as texts, so LoadColumn can treat all rows alike. An empty
// optional means that the samples could not be read, unlike an empty vector, which is a row
// without values.
std::optional<std::vector<std::string>> ReadValues(const CRunRecordFile& file, const RunRecordHeader& header)
{
    if (!header.a)
        return file.ReadTexts(0, CSampleBuffer::kDefaultCapacity);
    const auto samples = file.ReadSamples(0, CSampleBuffer::kDefaultCapacity);
    if (!samples)
        return std::nullopt;
    std::vector<std::string> values;
    for (const float sample : *samples)
        values.push_back(Format("%.*f", header.b ? 2 : 0, sample));
    return values;
}

} // namespace

CDlgDsPlayList::CDlgDsPlayList() : CRecordDialog(IDD_PLAY_LIST, IDT_PLAYBACK_TITLE, kButtons) {}

bool CDlgDsPlayList::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CDlgDsPlayList> kRoutes[] = {
        {IDC_PLAY_LIST_LEFT, BN_CLICKED, &CDlgDsPlayList::OnLeft},
        {IDC_PLAY_LIST_RIGHT, BN_CLICKED, &CDlgDsPlayList::OnRight},
        {IDC_PLAY_LIST_MODE, BN_CLICKED, &CDlgDsPlayList::OnMode},
        {IDC_PLAY_LIST_UP, BN_CLICKED, &CDlgDsPlayList::OnUp},
        {IDC_PLAY_LIST_DOWN, BN_CLICKED, &CDlgDsPlayList::OnDown},
        {IDC_PLAY_LIST_EXIT, BN_CLICKED, &CDlgDsPlayList::OnExit},
        {IDC_PLAY_LIST_HELP, BN_CLICKED, &CDlgDsPlayList::OnHelp},
    };
    return RouteCommand(*this, kRoutes, command) || CRecordDialog::OnCmdMsg(command);
}

bool CDlgDsPlayList::OnInitDialog()
{
    CRecordDialog::OnInitDialog();
    // The font is a member because a control that is given a font does not own it; it has to
    // outlive the labels and lists.
    m_font = CFont::Variant(GetFont(), kFontHeight, FW_NORMAL);
    for (int k = 0; k < kMaxColumns; ++k) {
        auto& [label, list] = m_columns[k];
        // The ids of the labels must follow one another, and so must those of the lists, for the
        // index to reach them.
        label = GetDlgItem(IDC_PLAY_LIST_NAME1 + k);
        label.SetFont(m_font.Get());
        list.SubclassDlgItem(IDC_PLAY_LIST_VALUES1 + k, *this);
        list.SetFont(m_font.Get());
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_TRACKSELECT);
    }
    // Needs the lists attached above, since it sizes them and their columns.
    LayoutColumns();
    return false;
}

void CDlgDsPlayList::LayoutColumns()
{
    GetDlgItem(IDC_PLAY_LIST_MODE).SetWindowText(std::to_string(m_nShownColumns));
    // The gaps are taken off before the width is shared: two columns get (235 - 3) / 2 = 116
    // pixels each, the second starting at 2 + 119 = 121, and a single one gets all 235.
    const int width = (kListBand.Width() - kColumnGap * (m_nShownColumns - 1)) / m_nShownColumns;
    for (int k = 0; k < kMaxColumns; ++k) {
        const auto place = [&](const CRect& band) {
            return k < m_nShownColumns
                       ? CRect({band.left + k * (width + kColumnGap), band.top}, CSize(width, band.Height()))
                       : CRect();
        };
        m_columns[k].label.MoveWindow(place(kLabelBand));
        m_columns[k].label.Invalidate();
        m_columns[k].list.MoveWindow(place(kListBand));
        m_columns[k].list.SetColumnWidth(0, width);
    }
}

bool CDlgDsPlayList::LoadRecord()
{
    if (!CRunRecordFile::Log(m_szFolder).ReadLogHeader())
        return false;
    // A copy, so later changes to the document's choice do not disturb the playback.
    m_anItems = g_pDoc->m_anPlayItems;
    m_nFirst = 0;
    LoadColumns();
    return true;
}

void CDlgDsPlayList::LoadColumns()
{
    for (int k = 0; k < kMaxColumns; ++k) {
        // Near the end there may be no row left for the second column, which is then emptied so
        // that it does not keep the values of an earlier row.
        if (m_nFirst + k < std::ssize(m_anItems)) {
            LoadColumn(m_columns[k], m_anItems[m_nFirst + k]);
        } else {
            m_columns[k].label.SetWindowText("");
            m_columns[k].list.DeleteAllItems();
        }
    }
}

void CDlgDsPlayList::LoadColumn(Column& column, int row)
{
    const CRunRecordFile file = CRunRecordFile::Row(m_szFolder, row);
    const auto header = file.ReadItemHeader();
    const auto values = header ? ReadValues(file, *header) : std::nullopt;
    if (!values)
        return;

    // The line break puts the two texts on the two lines that the label has room for.
    column.label.SetWindowText(header->text1 + "\r\n" + header->text2);
    CListCtrl& list = column.list;
    // Drawing is off while the list is filled, or it would repaint for each of many rows. It needs
    // an explicit repaint once drawing is on again.
    list.SetRedraw(false);
    list.DeleteAllItems();
    list.DeleteAllColumns();
    // The width is taken from the first list because that one is shown in both modes, while the
    // second may have been shrunk to nothing.
    list.InsertColumn(0, "No.        Value", m_columns[0].list.GetWindowRect().Width());
    for (int line = 0; line < std::ssize(*values); ++line)
        list.InsertItem(line, Format("%05d:  ", line + 1) + (*values)[line]);
    list.SetRedraw(true);
    list.Invalidate();
}

// Moves by one row, not by a page: rows 4, 7 and 9 show as 4 and 7, then as 7 and 9. A step past
// either end loads nothing.
void CDlgDsPlayList::Turn(int step)
{
    if (m_nFirst + step >= 0 && m_nFirst + step < std::ssize(m_anItems)) {
        m_nFirst += step;
        LoadColumns();
    }
    // Newly filled lists stand at their top, so there is nothing to scroll up to.
    Enable(IDC_PLAY_LIST_UP, false);
    Enable(IDC_PLAY_LIST_DOWN, true);
}

void CDlgDsPlayList::OnLeft()
{
    Turn(-1);
    // Set after Turn, because it depends on the new m_nFirst.
    Enable(IDC_PLAY_LIST_LEFT, m_nFirst > 0);
    Enable(IDC_PLAY_LIST_RIGHT, true);
}

void CDlgDsPlayList::OnRight()
{
    Turn(+1);
    Enable(IDC_PLAY_LIST_LEFT, true);
    // Turning goes on until the last row stands in the first column, with the second one empty.
    Enable(IDC_PLAY_LIST_RIGHT, m_nFirst + 1 < std::ssize(m_anItems));
}

void CDlgDsPlayList::OnMode()
{
    // Goes from 1 to 2 and from 2 back to 1.
    m_nShownColumns = m_nShownColumns % kMaxColumns + 1;
    LayoutColumns();
}

void CDlgDsPlayList::ScrollPage(int direction)
{
    const CListCtrl& first = m_columns[0].list;
    // In report view a list scrolls vertically by pixels, so the lines of a page are multiplied by
    // the height of one: 12 lines of 15 pixels make 180. The first list sets the distance for
    // both, which keeps equal line numbers side by side.
    const int page = first.GetCountPerPage() * first.GetItemRect(0).Height();
    for (Column& column : m_columns)
        column.list.Scroll({0, direction * page});
}

void CDlgDsPlayList::OnUp()
{
    ScrollPage(-1);
    Enable(IDC_PLAY_LIST_DOWN, true);
    // Lists can differ in length, so one that is not at its top is enough to keep the button on.
    Enable(IDC_PLAY_LIST_UP,
           std::ranges::any_of(m_columns, [](const Column& column) { return column.list.GetTopIndex() > 0; }));
}

void CDlgDsPlayList::OnDown()
{
    ScrollPage(+1);
    Enable(IDC_PLAY_LIST_UP, true);
    Enable(IDC_PLAY_LIST_DOWN, std::ranges::any_of(m_columns, [](const Column& column) {
               return column.list.GetTopIndex() + column.list.GetCountPerPage() < column.list.GetItemCount();
           }));
}

void CDlgDsPlayList::OnHelp()
{
    ShowHelp(IDT_HELP_PLAY_LIST, g_szSystemhLib.Get());
}
