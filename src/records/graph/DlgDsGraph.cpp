/*
 * Shows the value histories of the document's rows as curves, two to a page. m_nFirstRow is where
 * the page starts; GetDrawnRows searches from there for the rows to show, and painting and
 * printing both go by its answer. The paging buttons move m_nFirstRow alone, while RecalcLayout
 * sets it back to the document's m_nGraphFirstRow and works out the rectangles that OnPaint draws
 * in. So a resize returns to the stored page, and of these methods OnMode is the one that stores
 * it.
 */
#include "records/graph/DlgDsGraph.h"

#include "app/main/VelmiraDlg.h"
#include "document/VelmiraDoc.h"
#include "foundation/library/TextLookup.h"
#include "records/graph/GraphDrawing.h"
#include "records/graph/GraphScale.h"
#include "records/reports/GraphPrintout.h"
#include "res/dialogs/Graph.h"
#include "res/TextIds.h"

#include <algorithm>

namespace {

constexpr int kGridColumns = 16;
constexpr int kGridRows = 10;
constexpr int kMargin = 15;
constexpr int kButtonBand = 50;
constexpr int kGraphGap = 10;

int LastRow()
{
    // Without rows this is -1, which keeps the loops over the rows from starting.
    return static_cast<int>(g_pDoc->m_pDsItems.size()) - 1;
}

// Leaves room for the value labels, and for the unit and the name above.
CRect PlotWithin(const CRect& area)
{
    return {area.left + 60, area.top + 40, area.right - 40, area.bottom - 20};
}

} // namespace

CDlgDsGraph::CDlgDsGraph(const CWindow* parent) : CResizingDialog(IDD_GRAPH, parent)
{
    EnableSaveRestore(false);
    for (const int id : {IDC_GRAPH_UP, IDC_GRAPH_DOWN, IDC_GRAPH_EXIT})
        AddControl(id, ANCHOR_RIGHT | ANCHOR_BOTTOM);
    AddControl(IDC_GRAPH_HELP, ANCHOR_RIGHT); // or a narrow window would lose it
}

void CDlgDsGraph::DoDataExchange()
{
    m_btnHelp.SubclassDlgItem(IDC_GRAPH_HELP, *this);
    m_btnMode.SubclassDlgItem(IDC_GRAPH_MODE, *this);
    m_btnExit.SubclassDlgItem(IDC_GRAPH_EXIT, *this);
    m_btnUp.SubclassDlgItem(IDC_GRAPH_UP, *this);
    m_btnDown.SubclassDlgItem(IDC_GRAPH_DOWN, *this);
}

bool CDlgDsGraph::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CDlgDsGraph> kRoutes[] = {
        {IDC_GRAPH_UP, BN_CLICKED, &CDlgDsGraph::OnUp},       {IDC_GRAPH_DOWN, BN_CLICKED, &CDlgDsGraph::OnDown},
        {IDC_GRAPH_EXIT, BN_CLICKED, &CDlgDsGraph::OnCancel}, {IDC_GRAPH_MODE, BN_CLICKED, &CDlgDsGraph::OnMode},
        {IDC_GRAPH_HELP, BN_CLICKED, &CDlgDsGraph::OnHelp},
    };
    return RouteCommand(*this, kRoutes, command) || CResizingDialog::OnCmdMsg(command);
}

bool CDlgDsGraph::OnInitDialog()
{
    CResizingDialog::OnInitDialog();
    m_fontLabels = CFont::Variant(GetFont(), -13, FW_BOLD);
    for (CButtonEx* const button : {&m_btnUp, &m_btnDown, &m_btnExit}) {
        button->SetBitmaps(kPushButton, DrawMode::Stretch);
        button->SetFont(m_fontLabels.Get());
    }
    LoadCaptions();
    MoveWindow({0, 0, GetSystemMetrics(SM_CXSCREEN) * 3 / 4, GetSystemMetrics(SM_CYSCREEN) * 3 / 4});
    RecalcLayout();
    return false;
}

void CDlgDsGraph::LoadCaptions()
{
    SetWindowText(LoadText(IDT_DATA_STREAM_TITLE));
    m_btnUp.SetText(LoadText(IDT_PAGE_UP));
    m_btnDown.SetText(LoadText(IDT_PAGE_DOWN));
    m_btnExit.SetText(LoadText(IDT_BACK));
}

void CDlgDsGraph::OnShowWindow(bool shown)
{
    if (shown)
        LoadCaptions(); // the window outlives a change of language
    if (shown && GetDrawnRows().empty())
        RecalcLayout(); // back to the first page, or the row that was just chosen would not be seen
    CResizingDialog::OnShowWindow(shown);
}

void CDlgDsGraph::RecalcLayout()
{
    m_nFirstRow = g_pDoc->m_nGraphFirstRow;
    if (m_nFirstRow > 0)
        m_btnUp.EnableWindow(true);

    const CRect client = GetClientRect();
    m_rcArea = {kMargin, kMargin, client.right - kMargin, client.bottom - kButtonBand};
    CRect upper = m_rcArea;
    CRect lower = m_rcArea;
    // In a client area of 800 by 600, m_rcArea is (15, 15, 785, 550). The upper part then ends at
    // 275 and the lower one begins at 287, and PlotWithin leaves plots 200 and 203 high.
    upper.bottom = m_rcArea.top + (m_rcArea.Height() - kMargin) / 2;
    lower.top = m_rcArea.top + m_rcArea.Height() / 2 + kGraphGap / 2;
    m_rcPlot = {PlotWithin(upper), PlotWithin(lower)};
}

void CDlgDsGraph::OnSize(UINT type, CSize client)
{
    CResizingDialog::OnSize(type, client);
    // A minimized window reports a size of zero, from which the rectangles would come out
    // inverted.
    if (client.cx != 0 && client.cy != 0)
        RecalcLayout();
}

void CDlgDsGraph::RefreshGraph(bool whole)
{
    InvalidateRect(whole ? GetClientRect() : m_rcArea, whole);
}

int CDlgDsGraph::FirstRow() const
{
    // The lower bound is applied last: without rows LastRow() is -1, and the result must still be
    // 0. That 0 is then no valid index, so callers compare it with LastRow() before they use it.
    return std::max(0, std::min(m_nFirstRow, LastRow()));
}

std::vector<int> CDlgDsGraph::GetDrawnRows() const
{
    std::vector<int> drawn;
    // Takes the next two rows that are both numeric and chosen, however far apart they are. With
    // rows 1, 4 and 5 chosen and a start at row 2, the page is {4, 5}.
    for (int index = FirstRow(); index <= LastRow() && drawn.size() < kGraphsPerPage; ++index) {
        const DataStreamItem& row = g_pDoc->m_pDsItems[index];
        if (row.bGraph && (row.Flag & DataStreamItem::kChosenForGraph))
            drawn.push_back(index);
    }
    return drawn;
}

void CDlgDsGraph::PrintDrawnRows() const
{
    std::vector<PrintedGraph> graphs;
    for (const int index : GetDrawnRows()) {
        const DataStreamItem& row = g_pDoc->m_pDsItems[index];
        PrintedGraph& graph = graphs.emplace_back(PrintedGraph{.name = row.N, .unit = row.U});
        // The printout runs on a thread, so it is given the samples themselves and not a reference
        // to rows that new frames may change meanwhile.
        for (std::size_t i = 0; i < row.Queue.GetCount(); ++i)
            graph.samples.push_back(*row.Queue.GetAt(i));
    }
    StartGraphPrintout(std::move(graphs), *this);
}

// Around the drawing area only, which would flicker.
bool CDlgDsGraph::OnEraseBkgnd(CDC& dc)
{
    // The exclusion has to be undone before returning, or it would stay in a context that belongs
    // to the caller.
    const int saved = SaveDC(dc.Handle());
    ExcludeClipRect(dc.Handle(), m_rcArea.left, m_rcArea.top, m_rcArea.right, m_rcArea.bottom);
    const bool erased = CResizingDialog::OnEraseBkgnd(dc);
    RestoreDC(dc.Handle(), saved);
    return erased;
}

void CDlgDsGraph::OnPaint()
{
    const std::vector<int> drawn = GetDrawnRows();
    // The rows behind the last drawn one are not examined, hence "may". The size is tested first
    // because back() must not be called on an empty list.
    const bool moreMayFollow = drawn.size() == kGraphsPerPage && drawn.back() < LastRow();
    m_btnDown.EnableWindow(moreMayFollow);
    if (!moreMayFollow)
        m_btnUp.EnableWindow(true);

    CPaintDC window(*this);
    CBufferedDC dc(window, m_rcArea);
    // OnEraseBkgnd leaves this area out, so the fill must cover all of it before the grids and
    // curves go on top.
    dc.FillSolidRect(m_rcArea, kGraphBackground);
    for (std::size_t graph = 0; graph < drawn.size(); ++graph) {
        DrawGrid(dc, m_rcPlot[graph], kGridColumns, kGridRows);
        DrawCurve(dc, g_pDoc->m_pDsItems[drawn[graph]], m_rcPlot[graph]);
    }
}

void CDlgDsGraph::DrawCurve(CDC& dc, const DataStreamItem& row, const CRect& plot) const
{
    const CycQueue& history = row.Queue;
    // An empty history has no extremes and is scaled like a constant 0.
    const GraphScale scale(history.GetMin().value_or(0), history.GetMax().value_or(0), kGridRows);
    const int rowHeight = plot.Height() / kGridRows;

    const auto font = dc.Select(m_fontLabels);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    const int everyNth = dc.GetTextMetrics().tmAscent > rowHeight + 1 ? 2 : 1; // or they would overlap
    for (int line = 1; line < kGridRows; line += everyNth)
        DrawTextUpTo(dc, {plot.left - 5, plot.bottom - rowHeight * line + 7}, scale.Label(line, row.nBitS > 0, 1));

    // The name stands near the middle of the plot. One that is wider than the plot starts 10
    // pixels inside the left edge and not to the left of it.
    const int nameWidth = dc.GetTextExtent(row.N).cx;
    DrawTextUpTo(dc, {plot.left + 5, plot.top - 5}, row.U);
    DrawTextUpTo(dc, {plot.left + std::max(0, (plot.Width() - 5 - nameWidth) / 2) + nameWidth + 10, plot.top - 5},
                 row.N);

    std::vector<CPoint> points;
    // A sample's place follows from the capacity and not from the count, so a growing history
    // fills the plot from the left without being squeezed. With room for 600 samples, sample 300
    // stands in the middle.
    for (std::size_t i = 0; i < history.GetCount(); ++i)
        points.emplace_back(plot.left + static_cast<int>(i) * plot.Width() / static_cast<int>(history.GetCapacity()),
                            plot.bottom - scale.Height(history.GetAt(i).value_or(0), rowHeight));
    const CPen pen(PS_SOLID, 1, kGraphCurve);
    const auto selected = dc.Select(pen);
    dc.Polyline(points);
}

// A page is two numeric rows long, chosen or not.
void CDlgDsGraph::TurnPage(int direction)
{
    // The rows may have become fewer since the last turn, so the start is brought into range
    // before it serves as an index.
    m_nFirstRow = FirstRow();
    // Each row is counted as it is left. Going down from row 0 when row 1 is not numeric, rows 0
    // and 2 are counted and the page starts at row 3. Stopping at the first and the last row keeps
    // the index valid.
    for (std::size_t counted = 0;
         counted < kGraphsPerPage && (direction < 0 ? m_nFirstRow > 0 : m_nFirstRow < LastRow());
         m_nFirstRow += direction)
        counted += g_pDoc->m_pDsItems[m_nFirstRow].bGraph;
    Invalidate(false);
}

void CDlgDsGraph::OnUp()
{
    TurnPage(-1);
    m_btnUp.EnableWindow(m_nFirstRow > 0);
}

void CDlgDsGraph::OnDown()
{
    TurnPage(+1);
    m_btnUp.EnableWindow(true);
}

// Makes the current page the one that every layout returns to.
void CDlgDsGraph::OnMode()
{
    m_bModeOne = !m_bModeOne;
    m_btnMode.SetText(m_bModeOne ? "1" : "4");
    // Stored before RecalcLayout, which reads m_nFirstRow back from here; in the other order the
    // current page would be lost.
    g_pDoc->m_nGraphFirstRow = m_nFirstRow;
    RecalcLayout();
    RefreshGraph(false);
}

void CDlgDsGraph::OnHelp()
{
    if (CVelmiraDlg* const mainWindow = GetMainDialog())
        mainWindow->ShowInformation(LoadText(IDT_INFORMATION_TITLE), LoadText(IDT_HELP_GRAPH, g_szSystemhLib.Get()));
}
