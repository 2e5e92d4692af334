/*
 * Loads the chosen rows of a record into channels and draws a window of their samples as curves.
 * LoadRecord fills m_channels and resets the view; after that the buttons only change the view,
 * which is the first channel, the graphs per page, the first sample and the samples per width, and
 * ask for a repaint. OnPaint and PrintGraphPage both read that view through GetPageChannels and
 * GetShownSamples, so paper and screen agree. m_szFolder has to be set before LoadRecord.
 */
#include "records/running/DlgDsPlayGraph.h"

#include "document/VelmiraDoc.h"
#include "foundation/language/Language.h"
#include "platform/LocalTime.h"
#include "records/graph/GraphDrawing.h"
#include "records/graph/GraphScale.h"
#include "records/reports/GraphPrintout.h"
#include "records/running/DlgRunRecordItems.h"
#include "records/running/RunRecordFile.h"
#include "res/dialogs/PlayGraph.h"
#include "res/TextIds.h"

#include <algorithm>

namespace {

constexpr CRecordDialog::Button kButtons[] = {
    {IDC_PLAY_GRAPH_LEFT, IDT_PLAY_LEFT},
    {IDC_PLAY_GRAPH_RIGHT, IDT_PLAY_RIGHT},
    {IDC_PLAY_GRAPH_UP, IDT_PLAY_UP},
    {IDC_PLAY_GRAPH_DOWN, IDT_PLAY_DOWN},
    {IDCANCEL, IDT_BACK},
    {IDC_PLAY_GRAPH_MODE},
    {IDC_PLAY_GRAPH_HELP},
};

constexpr CRect kArea{0, 0, 250, 240};
constexpr int kPlotLeft = 45;
// Also the number of samples at which zooming in stops, since each then has a pixel of its own.
constexpr int kPlotWidth = 190;
constexpr int kPlotsBottom = 220;
constexpr int kTitleBand = 30; // above each plot
constexpr int kGridCells = 10; // each way
constexpr int kFastStep = 10;

// A row that cannot be read still gives a channel, with empty texts or no samples, so the channels
// stay in step with the chosen rows. No more samples are asked for than the buffer can hold.
PlayChannel LoadChannel(const CRunRecordFile& file)
{
    const RunRecordHeader header = file.ReadItemHeader().value_or(RunRecordHeader{});
    PlayChannel channel{header.b, header.text1, header.text2, {}};
    for (const float sample : file.ReadSamples(0, channel.samples.GetCapacity()).value_or(std::vector<float>()))
        channel.samples.Push(sample);
    return channel;
}

} // namespace

CDlgDsPlayGraph::CDlgDsPlayGraph()
    : CRecordDialog(IDD_PLAY_GRAPH, IDT_PLAYBACK_TITLE, kButtons), m_nLastPressSecond(LocalTime().wSecond)
{}

bool CDlgDsPlayGraph::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CDlgDsPlayGraph> kRoutes[] = {
        {IDC_PLAY_GRAPH_UP, BN_CLICKED, &CDlgDsPlayGraph::OnUp},
        {IDC_PLAY_GRAPH_DOWN, BN_CLICKED, &CDlgDsPlayGraph::OnDown},
        {IDC_PLAY_GRAPH_LEFT, BN_CLICKED, &CDlgDsPlayGraph::OnLeft},
        {IDC_PLAY_GRAPH_RIGHT, BN_CLICKED, &CDlgDsPlayGraph::OnRight},
        {ID_PLAY_GRAPH_ZOOM_OUT, BN_CLICKED, &CDlgDsPlayGraph::OnZoomOut},
        {ID_PLAY_GRAPH_ZOOM_IN, BN_CLICKED, &CDlgDsPlayGraph::OnZoomIn},
        {IDC_PLAY_GRAPH_MODE, BN_CLICKED, &CDlgDsPlayGraph::OnMode},
        {IDC_PLAY_GRAPH_HELP, BN_CLICKED, &CDlgDsPlayGraph::OnHelp},
    };
    return RouteCommand(*this, kRoutes, command) || CRecordDialog::OnCmdMsg(command);
}

bool CDlgDsPlayGraph::OnInitDialog()
{
    CRecordDialog::OnInitDialog();
    return false;
}

bool CDlgDsPlayGraph::LoadRecord()
{
    // Checked before anything is reset, so a folder without a record leaves the present graphs
    // alone.
    if (!CRunRecordFile::Log(m_szFolder).ReadLogHeader())
        return false;

    m_channels.clear();
    m_nFirst = m_nStart = m_nMaxLength = 0;
    for (const int row : g_pDoc->m_anPlayItems) {
        if (m_channels.size() == kMostPlayedRows)
            break;
        m_channels.push_back(LoadChannel(CRunRecordFile::Row(m_szFolder, row)));
        m_nMaxLength = std::max<int>(m_nMaxLength, m_channels.back().samples.GetCount());
    }
    // At first the longest channel fills the width. Shorter ones use the same step per sample and
    // end earlier, which keeps the graphs aligned in time.
    m_nSamplesPerWidth = m_nMaxLength;
    for (const int id : {IDC_PLAY_GRAPH_UP, IDC_PLAY_GRAPH_DOWN, IDC_PLAY_GRAPH_LEFT, IDC_PLAY_GRAPH_RIGHT})
        Enable(id, true);
    RefreshGraphs();
    return true;
}

std::span<const PlayChannel> CDlgDsPlayGraph::GetPageChannels() const
{
    // The offset must not exceed the number of channels. OnDown keeps to this by moving on only
    // while HasChannelsBelow; the last page may hold fewer graphs than the mode asks for.
    const auto rest = std::span(m_channels).subspan(m_nFirst);
    return rest.first(std::min<std::size_t>(rest.size(), m_nGraphsPerPage));
}

std::vector<float> CDlgDsPlayGraph::GetShownSamples(const PlayChannel& channel) const
{
    std::vector<float> shown;
    // The limit is the channel's own count, so a channel that ends before m_nStart gives an empty
    // result.
    for (int i = m_nStart; i < std::min<int>(m_nStart + m_nSamplesPerWidth, channel.samples.GetCount()); ++i)
        shown.push_back(*channel.samples.GetAt(i));
    return shown;
}

void CDlgDsPlayGraph::PrintGraphPage() const
{
    std::vector<PrintedGraph> graphs;
    for (const PlayChannel& channel : GetPageChannels())
        graphs.push_back({channel.name, channel.unit, GetShownSamples(channel)});
    StartGraphPrintout(std::move(graphs), *this);
}

CRect CDlgDsPlayGraph::GetPlotRect(int graph) const
{
    // Dividing and multiplying again rounds the height down to whole pixels per grid row. One
    // graph gets 220 - 30 = 190 pixels; two get 110 - 30 = 80 each, with their tops at 30 and 140.
    const int height = (kPlotsBottom / m_nGraphsPerPage - kTitleBand) / kGridCells * kGridCells;
    return {{kPlotLeft, kTitleBand + graph * (height + kTitleBand)}, CSize(kPlotWidth, height)};
}

void CDlgDsPlayGraph::RefreshGraphs() const
{
    // The background need not be erased, because OnPaint fills the whole area itself.
    InvalidateRect(kArea, false);
}

void CDlgDsPlayGraph::OnPaint()
{
    CPaintDC window(*this);
    CBufferedDC dc(window, kArea);
    dc.FillSolidRect(kArea, kGraphBackground);
    int graph = 0;
    for (const PlayChannel& channel : GetPageChannels()) {
        const CRect plot = GetPlotRect(graph++);
        DrawGrid(dc, plot, kGridCells, kGridCells);
        DrawCurve(dc, plot, channel);
    }
}

void CDlgDsPlayGraph::DrawCurve(CDC& dc, const CRect& plot, const PlayChannel& channel) const
{
    // The scale comes from all samples of the channel, not just the visible ones, so it holds
    // still while the user scrolls or zooms.
    const GraphScale scale(channel.samples.GetMin().value_or(0), channel.samples.GetMax().value_or(0), kGridCells);
    const int rowHeight = plot.Height() / kGridCells;

    const auto font = dc.Select(m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kGraphCurve);
    const int everyNth = dc.GetTextMetrics().tmHeight > rowHeight ? 2 : 1; // or they would overlap
    // Long labels that have no decimals to lose gain their room by reaching over the axis.
    const bool hasDecimals = channel.decimals > 0;
    const int labelRight = plot.left + (!hasDecimals && scale.HasLongValues(hasDecimals) ? 2 : -2);
    for (int line = 1; line < kGridCells; line += everyNth)
        DrawTextUpTo(dc, {labelRight, plot.bottom - rowHeight * line + 7}, scale.Label(line, hasDecimals, 0));
    DrawTextUpTo(dc, {plot.left, plot.top - 3}, channel.unit);
    // The text ends at the given point, so half its width is added to centre it.
    DrawTextUpTo(dc, {plot.Center().x + dc.GetTextExtent(channel.name).cx / 2, plot.top - 3}, channel.name);

    // A sample never gets more than one pixel, so a short record leaves the right of the plot empty.
    const int perWidth = std::max(m_nSamplesPerWidth, kPlotWidth);
    std::vector<CPoint> points;
    // The number of points so far is the index of the sample. With 380 samples to the width, the
    // last one lands at 379 * 190 / 380 = 189 pixels; with 100 samples perWidth is 190, and each
    // moves on by one pixel.
    for (const float sample : GetShownSamples(channel))
        points.emplace_back(plot.left + 1 + static_cast<int>(points.size()) * kPlotWidth / perWidth,
                            plot.bottom - scale.Height(sample, rowHeight));
    const CPen pen(PS_SOLID, 1, kGraphCurve);
    const auto selected = dc.Select(pen);
    dc.Polyline(points);
}

void CDlgDsPlayGraph::OnUp()
{
    m_nFirst = std::max(m_nFirst - 1, 0);
    Enable(IDC_PLAY_GRAPH_UP, m_nFirst > 0);
    Enable(IDC_PLAY_GRAPH_DOWN, HasChannelsBelow());
    RefreshGraphs();
}

void CDlgDsPlayGraph::OnDown()
{
    if (HasChannelsBelow())
        ++m_nFirst;
    Enable(IDC_PLAY_GRAPH_UP, true);
    Enable(IDC_PLAY_GRAPH_DOWN, HasChannelsBelow());
    RefreshGraphs();
}

// Presses in quick succession take longer steps.
void CDlgDsPlayGraph::Shift(int direction, int pressedId, int oppositeId)
{
    const int second = LocalTime().wSecond;
    // A press within the same clock second as the last one counts as quick and moves ten samples
    // instead of one. The exchange also stores the time for the next press.
    const bool quick = second <= std::exchange(m_nLastPressSecond, second);
    const int start = m_nStart + direction * (quick ? kFastStep : 1);

    // Comes before the limit check, so that after reaching one end the way back is open.
    Enable(oppositeId, true);
    // A step past either end is dropped, not shortened, so m_nStart stays a valid index into the
    // longest channel.
    if (start < 0 || start >= m_nMaxLength)
        return Enable(pressedId, false);
    m_nStart = start;
    RefreshGraphs();
}

// The curve moves to the left, so later samples come into view.
void CDlgDsPlayGraph::OnLeft()
{
    Shift(+1, IDC_PLAY_GRAPH_LEFT, IDC_PLAY_GRAPH_RIGHT);
}

void CDlgDsPlayGraph::OnRight()
{
    Shift(-1, IDC_PLAY_GRAPH_RIGHT, IDC_PLAY_GRAPH_LEFT);
}

void CDlgDsPlayGraph::OnZoomOut()
{
    if (2 * m_nSamplesPerWidth < m_nMaxLength)
        m_nSamplesPerWidth *= 2;
    RefreshGraphs();
}

void CDlgDsPlayGraph::OnZoomIn()
{
    // A record of 1000 samples goes from 1000 to 500, 250 and then 190.
    m_nSamplesPerWidth = std::max(m_nSamplesPerWidth / 2, kPlotWidth);
    RefreshGraphs();
}

void CDlgDsPlayGraph::OnMode()
{
    m_nGraphsPerPage = m_nGraphsPerPage == 1 ? 2 : 1;
    GetDlgItem(IDC_PLAY_GRAPH_MODE).SetWindowText(std::to_string(m_nGraphsPerPage));
    // What lies below depends on the page size: with three channels and the second one on top, one
    // graph a page leaves a channel below, two leave none.
    Enable(IDC_PLAY_GRAPH_DOWN, HasChannelsBelow());
    RefreshGraphs();
}

void CDlgDsPlayGraph::OnHelp()
{
    ShowHelp(IDT_HELP_PLAY_GRAPH, g_szSystemhLib.Get());
}
