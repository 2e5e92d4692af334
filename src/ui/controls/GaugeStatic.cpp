/*
 * Scales the two gauge pictures to the client area, keeps them until its size changes, and paints
 * the full one over the left part of the empty one. A new value causes a repaint only when it
 * moves the edge between them by a pixel.
 */
#include "ui/controls/GaugeStatic.h"

#include "res/Pictures.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFullScale = 360;
constexpr int kDesignWidth = 226;

CBitmap LoadScaled(int id, const CDC& like, CSize size)
{
    const CBitmap picture = CBitmap::FromResource(id);
    CBitmap scaled = CBitmap::Compatible(like.Handle(), size);
    CMemoryDC dc(like.Handle(), scaled.Get());
    dc.SetStretchBltMode(HALFTONE);
    dc.StretchBlt({{}, size}, CMemoryDC(like.Handle(), picture.Get()), {{}, picture.GetSize()});
    return scaled;
}

} // namespace

int GaugeFillWidth(float value, int width)
{
    // NaN fails the comparison and gives 0; capping before the cast keeps huge values within int.
    const int whole = value > 0 ? static_cast<int>(std::min<float>(value, kFullScale)) : 0;
    // Rounds down twice: 100 gives 62 of 226, so a gauge 452 wide fills 124 pixels, not 125.
    return whole * kDesignWidth / kFullScale * width / kDesignWidth;
}

void CGaugeStatic::SetValue(float value)
{
    const int width = GetClientRect().Width();
    const int before = GaugeFillWidth(m_fValue, width);
    m_fValue = std::isnan(value) ? 0 : value;
    if (GaugeFillWidth(m_fValue, width) != before)
        Invalidate(false);
}

void CGaugeStatic::Draw(CDC& dc, const CRect& client)
{
    if (m_empty.GetSize() != client.Size()) {
        m_empty = LoadScaled(IDB_GAUGE_EMPTY, dc, client.Size());
        m_full = LoadScaled(IDB_GAUGE_FULL, dc, client.Size());
    }
    dc.BitBlt(client, CMemoryDC(dc.Handle(), m_empty.Get()));
    dc.BitBlt({0, 0, GaugeFillWidth(m_fValue, client.Width()), client.bottom}, CMemoryDC(dc.Handle(), m_full.Get()));
}
