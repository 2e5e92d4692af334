// Points, sizes and rectangles that the system's calls take as they are.
#pragma once

#include <windows.h>

struct CSize : SIZE
{
    constexpr CSize(int width = 0, int height = 0) : SIZE{width, height} {}
    constexpr CSize(SIZE size) : SIZE(size) {}

    constexpr bool operator==(const CSize& other) const { return cx == other.cx && cy == other.cy; }
};

struct CPoint : POINT
{
    constexpr CPoint(int atX = 0, int atY = 0) : POINT{atX, atY} {}
    constexpr CPoint(POINT point) : POINT(point) {}

    static CPoint FromParam(LPARAM param) { return {static_cast<short>(param), static_cast<short>(param >> 16)}; }
    LPARAM ToParam() const { return MAKELPARAM(x, y); }

    constexpr bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
};

struct CRect : RECT
{
    constexpr CRect() : RECT{} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(RECT rect) : RECT(rect) {}
    constexpr CRect(CPoint origin, CSize size) : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    constexpr CPoint Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    [[nodiscard]] constexpr CRect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    [[nodiscard]] constexpr CRect Inflated(int dx, int dy) const
    {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }

    constexpr bool operator==(const CRect& other) const
    {
        return TopLeft() == other.TopLeft() && BottomRight() == other.BottomRight();
    }
};
