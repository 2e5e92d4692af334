#include "document/VelmiraDoc.h"
#include "records/graph/DlgDsGraph.h"
#include "records/graph/GraphDrawing.h"
#include "res/dialogs/Graph.h"
#include "tests/support/Hex.h"
#include "tests/support/MainWindowTest.h"
#include "ui/textwindow/DlgShowTextInfo.h"

using Rows = std::vector<int>;

namespace {

struct GraphWindow : MainWindowTest
{
    CDlgDsGraph& Show(const Rows& chosen) const
    {
        CDlgDsGraph::MakeDemoItems();
        for (const int row : chosen)
            g_pDoc->m_pDsItems[row].Flag = DataStreamItem::kChosenForGraph;
        window->HideMessageWindows();
        window->m_pDsGraphDlg->SetVisible(true);
        window->m_pDsGraphDlg->RedrawWindow();
        return *window->m_pDsGraphDlg;
    }
};

} // namespace

TEST_F(GraphWindow, PagesThroughTheChosenRows)
{
    CDlgDsGraph& graph = Show({0, 1, 4});
    const auto press = [&](int id) {
        graph.GetDlgItem(id).SendMessage(BM_CLICK);
        graph.UpdateWindow();
        return graph.GetDrawnRows();
    };
    Screenshot("graph");
    EXPECT_EQ(graph.GetDlgItem(IDC_GRAPH_TITLE).GetWindowText(), "Data stream graph");
    EXPECT_EQ(graph.GetDrawnRows(), (Rows{0, 1}));
    EXPECT_EQ(press(IDC_GRAPH_DOWN), Rows{4});
    EXPECT_FALSE(graph.GetDlgItem(IDC_GRAPH_DOWN).IsWindowEnabled());
    EXPECT_EQ(press(IDC_GRAPH_UP), (Rows{0, 1}));
    EXPECT_FALSE(graph.GetDlgItem(IDC_GRAPH_UP).IsWindowEnabled());

    press(IDC_GRAPH_DOWN);
    graph.Resize({600, 450});
    EXPECT_EQ(graph.GetDrawnRows(), (Rows{0, 1}));
    Screenshot("graph-small");

    press(IDC_GRAPH_HELP);
    EXPECT_TRUE(window->m_pTextBox->IsWindowVisible());
    EXPECT_TRUE(peer->answers.empty());

    g_pDoc->m_pDsItems.clear();
    EXPECT_EQ(press(IDC_GRAPH_UP), Rows{});
    press(IDC_GRAPH_EXIT);
    EXPECT_FALSE(graph.IsWindowVisible());
}

// Every frame paints the drawing area whole, so a control standing in it would cut a piece out of the graph.
TEST_F(GraphWindow, KeepsItsControlsOutOfTheDrawing)
{
    CDlgDsGraph& graph = Show({0});
    for (const CSize size : {CSize(), CSize(500, 380), CSize(1200, 900)}) {
        if (size.cx > 0)
            graph.Resize(size);
        const CRect client = graph.GetClientRect();
        const CRect drawing(15, 15, client.right - 15, client.bottom - 50);
        for (const int id : {IDC_GRAPH_UP, IDC_GRAPH_DOWN, IDC_GRAPH_EXIT, IDC_GRAPH_HELP, IDC_GRAPH_TITLE}) {
            const CRect control = graph.ScreenToClient(graph.GetDlgItem(id).GetWindowRect());
            RECT overlap;
            EXPECT_FALSE(IntersectRect(&overlap, &control, &drawing))
                << id << " in a client area " << client.Width() << " wide";
        }
    }
}

TEST_F(GraphWindow, DrawsASteadyValueOnItsGridLine)
{
    CDlgDsGraph& graph = Show({3});
    CycQueue& history = g_pDoc->m_pDsItems[3].Queue;
    history.Reset();
    for (int i = 0; i < 95; ++i)
        history.Push(50);

    const CRect client = graph.GetClientRect();
    CMemoryDC dc(nullptr, client.Size());
    graph.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.Handle()), PRF_CLIENT);
    const int axis = 15 + (client.Height() - 80) / 2 - 20;
    const int line = axis - (axis - 55) / 10;
    EXPECT_EQ(dc.GetPixel({client.Width() / 4, line}), kGraphCurve);
    EXPECT_NE(dc.GetPixel({client.Width() * 3 / 4, line}), kGraphCurve); // half a history, half the width
}

TEST_F(GraphWindow, OpensOnTheRowThatWasJustChosen)
{
    CDlgDsGraph& graph = Show({0, 1, 4});
    graph.SendMessage(WM_COMMAND, IDC_GRAPH_DOWN);
    graph.SendMessage(WM_COMMAND, IDC_GRAPH_EXIT);
    EXPECT_EQ(Show({0}).GetDrawnRows(), Rows{0});
}

TEST_F(GraphWindow, ItsHelpDoesNotReplaceAnOpenQuestion)
{
    CDlgDsGraph& graph = Show({0});
    Request(SPT_MESSAGEBOX_TEXT, Hex("03 00 'Codes' 00 'Clear them?' 00"));
    graph.SendMessage(WM_COMMAND, IDC_GRAPH_HELP);
    window->m_pTextBox->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(TakeAnswers(), std::vector<std::string>{"0: 03"});
}
