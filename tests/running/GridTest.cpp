/*
 * Drives a real record grid by window messages and checks its limits, hit testing, scrolling and
 * colours. PixelAt has the grid paint into a memory DC, and several tests call it ahead of
 * GetRowsPerPage so that the row count is read after a paint at the current size. Click returns
 * the selection that the grid holds afterwards.
 */
#include "tests/support/Waiting.h"
#include "ui/grid/RecordGrid.h"

#include <gtest/gtest.h>

namespace {

struct Grid : testing::Test
{
    Grid()
    {
        frame.CreateEx(0, nullptr, WS_POPUP | WS_VISIBLE, {0, 0, 300, 333}, {});
        grid.CreateEx(0, nullptr, WS_CHILD | WS_VISIBLE, {0, 0, 300, 333}, frame, 1);
        grid.SetPaintMode(CRecordGrid::PaintMode::Stretched);
        grid.AddColumn(100, DT_LEFT, 2, 2);
    }

    void AddRows(int count)
    {
        while (count-- > 0)
            grid.AddRow({"x"}, 0);
    }

    COLORREF PixelAt(CPoint point) const
    {
        CMemoryDC dc(nullptr, grid.GetClientRect().Size());
        grid.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.Handle()));
        return dc.GetPixel(point);
    }

    int Click(CPoint point) const
    {
        grid.SendMessage(WM_LBUTTONUP, 0, point.ToParam());
        return grid.GetSelectedRow();
    }

    CWnd frame;
    CRecordGrid grid;
};

} // namespace

TEST_F(Grid, RefusesWhatLiesBeyondItsLimits)
{
    AddRows(CRecordGrid::kMaxRows);
    EXPECT_EQ(grid.AddRow({"x"}, 0), -1);
    // AddColumn returns the new number of columns, not an index; the fixture has added the first,
    // so the loop starts at 2.
    for (int count = 2; count <= CRecordGrid::kMaxColumns; ++count)
        EXPECT_EQ(grid.AddColumn(5, DT_LEFT, 0, 0), count);
    EXPECT_EQ(grid.AddColumn(5, DT_LEFT, 0, 0), -1);

    EXPECT_EQ(grid.GetCellText(1023, 29), "");
    EXPECT_FALSE(grid.SetCellText(1024, 0, "x") || grid.SetCellText(0, 30, "x") || grid.SetCellText(-1, 0, "x"));
    EXPECT_FALSE(grid.SetCellColors(1024, 0, 0));
    // A selection may be 1024, one past the last row index, though cell access at 1024 is refused.
    EXPECT_EQ(grid.SetSelectedRow(1024), 1024);
    EXPECT_EQ(grid.SetSelectedRow(1025), -1);
}

TEST_F(Grid, FillsTheWindowAndSelectsOnlyRealRows)
{
    AddRows(2);
    grid.SetBorderPens({.bottom = RGB(255, 0, 0)});
    EXPECT_EQ(PixelAt({50, 332}), RGB(255, 0, 0));

    // The header takes one band of the height besides the rows. With ten rows a page a band would
    // be 333 / 11 = 30 pixels, and y = 75 would fall in the third band, which is row 1.
    const int row = 333 / (grid.GetRowsPerPage() + 1);
    EXPECT_EQ(Click({50, 330}), -1);
    EXPECT_EQ(Click({50, 5}), -1);
    EXPECT_EQ(Click({150, row * 5 / 2}), -1);
    EXPECT_EQ(Click({50, row * 5 / 2}), 1);
    EXPECT_EQ(PixelAt({50, row * 5 / 2}), RGB(153, 198, 252));
    PumpMessages();

    grid.Resize({300, 10});
    PixelAt({});
    EXPECT_EQ(grid.GetRowsPerPage(), 0);
}

TEST_F(Grid, ScrollsByPages)
{
    grid.CreateVScrollBar();
    grid.SendMessage(WM_VSCROLL, SB_PAGEDOWN); // with a scroll limit of 0
    EXPECT_EQ(grid.GetTopRow(), 0);

    AddRows(40);
    PixelAt({});
    const int page = grid.GetRowsPerPage();
    ASSERT_GT(page, 1);
    using enum CRecordGrid::Step;
    // With a page of ten, page up from 20 gives 10 but from 19 gives 0, not 9. Steps down stop at
    // the last row, 39.
    const std::tuple<int, CRecordGrid::Step, int> cases[] = {{0, PageDown, page},       {38, PageDown, 39},
                                                             {2 * page - 1, PageUp, 0}, {2 * page, PageUp, page},
                                                             {39, RowDown, 39},         {0, RowUp, 0}};
    for (const auto& [from, step, to] : cases) {
        grid.SetTopRow(from);
        grid.ScrollRows(step);
        EXPECT_EQ(grid.GetTopRow(), to) << from;
    }
    grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 7));
    EXPECT_EQ(grid.GetTopRow(), 7);
}

TEST_F(Grid, NaturalRowsStartAtTheTopAndPlainLinesFillNothing)
{
    grid.SetPaintMode(CRecordGrid::PaintMode::Natural);
    AddRows(2);
    PixelAt({});
    // Natural rows have no header band above them here, so one and a half row heights down is the
    // middle of the second row.
    const int inSecondRow = 333 / grid.GetRowsPerPage() * 3 / 2;
    EXPECT_EQ(Click({50, 5}), 0);
    EXPECT_EQ(Click({50, inSecondRow}), 1);
    EXPECT_EQ(PixelAt({50, inSecondRow}), RGB(153, 198, 252));
    EXPECT_EQ(PixelAt({50, 0}), RGB(0, 0, 0));

    grid.SetGridStyle(CRecordGrid::Style::PlainLines);
    EXPECT_EQ(PixelAt({50, inSecondRow}), RGB(255, 255, 255));
    for (const CPoint onLine : {CPoint(50, 0), CPoint(0, 5), CPoint(100, 5)})
        EXPECT_EQ(PixelAt(onLine), RGB(97, 123, 149));
}

TEST_F(Grid, TheGradientRunsFromWhiteToGrey)
{
    CMemoryDC dc(nullptr, CSize(20, 70));
    CRecordGrid::FillGradient(dc, {0, 0, 10, 63});
    EXPECT_EQ(dc.GetPixel({5, 0}), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel({5, 20}), RGB(250, 250, 251));
    // This point lies outside the 10 by 63 rectangle passed in, yet is filled too: the gradient
    // reaches a little past the right and bottom edges.
    EXPECT_EQ(dc.GetPixel({11, 65}), RGB(240, 240, 243));
}

TEST_F(Grid, TheHorizontalBarStaysWithinTheColumns)
{
    grid.CreateHScrollBar();
    const CWindow bar(GetWindow(grid.Handle(), GW_CHILD));
    EXPECT_FALSE(bar.IsWindowVisible());
    grid.CreateHScrollBar();
    EXPECT_TRUE(bar.IsWindowVisible());
    while (grid.GetColumnCount() < 25)
        grid.AddColumn(10, DT_LEFT, 0, 0);

    // The cases run in order, each from where the last one left the bar. A page is ten columns,
    // and the second page right stops at 16 instead of 21.
    const std::pair<int, int> cases[] = {{SB_LINELEFT, 0},   {SB_LINERIGHT, 1}, {SB_PAGERIGHT, 11},
                                         {SB_PAGERIGHT, 16}, {SB_PAGELEFT, 6},  {SB_LEFT, 0}};
    for (const auto& [code, position] : cases) {
        grid.SendMessage(WM_HSCROLL, code);
        EXPECT_EQ(GetScrollPos(bar.Handle(), SB_CTL), position) << code;
    }
}
