/*
 * Draws a plot's grid, axes and arrow heads, and texts placed by their lower right corner, for
 * graph windows that pass in their own context and rectangle.
 */
#include "records/graph/GraphDrawing.h"

#include <array>

namespace {

void DrawGridLines(CDC& dc, const CRect& plot, CSize cell, COLORREF color)
{
    const CPen pen(PS_SOLID, 1, color);
    const auto selected = dc.Select(pen);
    // A plot narrower than its number of columns has a cell width of 0, with which this loop would
    // never end.
    for (int x = plot.left + cell.cx; cell.cx > 0 && x <= plot.right; x += cell.cx)
        dc.Line({x, plot.bottom}, {x, plot.top});
    // Counted from the bottom, so that pixels left over by the division stay at the top.
    for (int y = plot.bottom - cell.cy; cell.cy > 0 && y >= plot.top; y -= cell.cy)
        dc.Line({plot.left, y}, {plot.right, y});
}

} // namespace

void DrawGrid(CDC& dc, const CRect& plot, int columns, int rows, GridColors colors)
{
    // The grid goes first, so that the axes lie over it. Neither count may be 0.
    DrawGridLines(dc, plot, {plot.Width() / columns, plot.Height() / rows}, colors.lines);

    const CPen pen(PS_SOLID, 1, colors.axes);
    const auto selected = dc.Select(pen);
    const CPoint top = plot.TopLeft();
    const CPoint end = plot.BottomRight();
    dc.Polyline(std::array{top, CPoint(top.x, end.y), end});
    dc.Polyline(std::array{CPoint(top.x - 3, top.y + 8), top, CPoint(top.x + 3, top.y + 8)});
    dc.Polyline(std::array{CPoint(end.x - 8, end.y - 3), end, CPoint(end.x - 8, end.y + 3)});
}

void DrawTextUpTo(CDC& dc, CPoint corner, std::string_view text)
{
    const CSize size = dc.GetTextExtent(text);
    dc.TextOut({corner.x - size.cx, corner.y - size.cy}, text);
}
