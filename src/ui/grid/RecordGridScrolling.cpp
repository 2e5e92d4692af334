// The grid's scroll bars. Only the vertical one moves the rows.
#include "ui/grid/RecordGrid.h"

#include <algorithm>

namespace {

constexpr int kBarId = 100;
constexpr int kBarThickness = 20; // and the length of its arrow buttons

int ScrollLimit(const CScrollBar& bar)
{
    const SCROLLINFO info = bar.GetScrollInfo();
    return std::max(0, info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0));
}

} // namespace

void CRecordGrid::CreateScrollBar(CScrollBar& bar, DWORD style, const CRect& rect)
{
    if (bar.HasWindow())
        bar.SetVisible(true);
    else
        bar.CreateEx(0, WC_SCROLLBARW, WS_CHILD | style, rect, *this, kBarId);
}

void CRecordGrid::CreateVScrollBar()
{
    const CSize size = GetLayoutRect().Size();
    CreateScrollBar(m_wndVScroll, SBS_VERT, {size.cx - kBarThickness, 0, size.cx, size.cy - kBarThickness});
}

void CRecordGrid::CreateHScrollBar()
{
    const CSize size = GetLayoutRect().Size();
    CreateScrollBar(m_wndHScroll, SBS_HORZ, {0, size.cy - kBarThickness, size.cx - kBarThickness, size.cy});
}

void CRecordGrid::UpdateScrollBar()
{
    if (m_wndVScroll.HasWindow())
        m_wndVScroll.SetScrollRange(0, GetRowCount() + 1, m_view.rowsPerPage);
}

void CRecordGrid::ScrollRows(Step step)
{
    const int page = m_view.rowsPerPage;
    int top = m_view.topRow;
    if (step == Step::RowDown && top + 1 < GetRowCount())
        ++top;
    else if (step == Step::RowUp && top > 0)
        --top;
    else if (step == Step::PageDown && GetRowCount() > 1)
        top = std::min(top + page, GetRowCount() - 1);
    else if (step == Step::PageUp && GetRowCount() > 1)
        top = top < 2 * page ? 0 : top - page;

    if (std::exchange(m_view.topRow, top) != top)
        Invalidate(false);
}

bool CRecordGrid::IsCursorBelowThumb(int position, int limit) const
{
    const CRect bar = m_wndVScroll.GetWindowRect();
    const int travelled = limit > 0 ? (bar.Height() - 2 * kBarThickness) * position / limit : 0;
    CPoint cursor;
    GetCursorPos(&cursor);
    return cursor.y > bar.top + kBarThickness + travelled;
}

void CRecordGrid::OnVScroll(UINT code, int position, CWindow)
{
    const int limit = ScrollLimit(m_wndVScroll);
    int thumb = m_wndVScroll.GetScrollPos();
    const auto scroll = [&](Step step, int distance) {
        ScrollRows(step);
        thumb += distance;
    };

    switch (code) {
    case SB_LINEUP:
        scroll(Step::RowUp, -1);
        break;
    case SB_LINEDOWN:
        scroll(Step::RowDown, 1);
        break;
    case SB_PAGEUP:
        scroll(Step::PageUp, -m_view.rowsPerPage);
        break;
    case SB_PAGEDOWN:
        if (IsCursorBelowThumb(thumb, limit))
            scroll(Step::PageDown, m_view.rowsPerPage);
        break;
    case SB_THUMBTRACK:
        if (RowAt(position)) {
            m_view.topRow = thumb = position;
            Invalidate(false);
        }
        break;
    case SB_TOP:
        thumb = 0;
        break;
    case SB_BOTTOM:
        thumb = limit;
        break;
    }
    m_wndVScroll.SetScrollPos(std::clamp(thumb, 0, limit));
}

void CRecordGrid::OnHScroll(UINT code, int position, CWindow)
{
    m_wndHScroll.SetScrollRange(0, GetColumnCount(), static_cast<int>(m_wndHScroll.GetScrollInfo().nPage));
    const int page = static_cast<int>(m_wndHScroll.GetScrollInfo().nPage);
    const int limit = ScrollLimit(m_wndHScroll);
    const int thumb = m_wndHScroll.GetScrollPos();

    const std::pair<UINT, int> targets[] = {
        {SB_LINELEFT, thumb - 1},
        {SB_LINERIGHT, thumb + 1},
        {SB_PAGELEFT, thumb - page},
        {SB_PAGERIGHT, thumb + page},
        {SB_THUMBPOSITION, position},
        {SB_THUMBTRACK, position},
        {SB_LEFT, 0},
        {SB_RIGHT, limit},
    };
    for (const auto& [request, target] : targets) {
        if (request == code)
            m_wndHScroll.SetScrollPos(std::clamp(target, 0, limit));
    }
}
