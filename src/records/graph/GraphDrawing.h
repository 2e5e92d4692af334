// What the live graph and the playback graph draw alike.
#pragma once

#include "platform/DeviceContext.h"

constexpr COLORREF kGraphBackground = RGB(0, 0, 0);
constexpr COLORREF kGraphCurve = RGB(0, 255, 0);

struct GridColors
{
    COLORREF lines = RGB(93, 103, 129);
    COLORREF axes = RGB(255, 0, 0);
};

// The grid, and the axes along the plot's left and bottom edges with their arrow heads.
void DrawGrid(CDC& dc, const CRect& plot, int columns, int rows, GridColors colors = {});

// A text that ends at a point with its lower right corner.
void DrawTextUpTo(CDC& dc, CPoint corner, std::string_view text);
