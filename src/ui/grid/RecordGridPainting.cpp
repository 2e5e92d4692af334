// How the grid measures and draws its rows.
#include "ui/grid/RecordGrid.h"

#include <algorithm>

namespace {

constexpr COLORREF kLineColor = RGB(97, 123, 149);
constexpr COLORREF kSelectionBack = RGB(153, 198, 252);
constexpr COLORREF kSelectionText = RGB(0, 0, 0);
constexpr UINT kCellFormat = DT_WORDBREAK | DT_NOPREFIX;

void DrawLine(CDC& dc, COLORREF color, CPoint from, CPoint to)
{
    const CPen pen(PS_SOLID, 1, color);
    const auto selected = dc.Select(pen);
    dc.Line(from, to);
}

} // namespace

int CRecordGrid::MeasureRowHeight(CDC& dc, const CRecordGridRow* row) const
{
    const auto font = dc.Select(m_look.bodyFont);
    int height = dc.GetTextMetrics().tmHeight;
    for (std::size_t k = 0; row && k < std::min(m_columns.size(), row->texts.size()); ++k) {
        const int width = m_columns[k].width - m_columns[k].leftMargin - m_columns[k].rightMargin;
        height = std::max(height, dc.MeasureText(row->texts[k], {0, 0, width, 0}, kCellFormat).Height());
    }
    return height + 2 * m_nRowMargin;
}

void CRecordGrid::OnPaint()
{
    const CRect client = GetClientRect();
    CPaintDC window(*this);
    CBufferedDC dc(window, client);
    dc.FillSolidRect(client, m_look.back);
    dc.SetBkMode(TRANSPARENT);
    if (m_look.mode == PaintMode::Natural)
        PaintNatural(dc, client.Height());
    else
        PaintStretched(dc, client.Height());

    if (GetRowCount() > m_view.scrollRowCount) {
        m_view.scrollRowCount = GetRowCount();
        UpdateScrollBar();
    }
    GetParent().PostMessage(WM_GRID_PAINTED);
}

void CRecordGrid::PaintNatural(CDC& dc, int height)
{
    int index = m_view.topRow;
    for (int y = 0; y <= height; ++index) {
        const int measured = MeasureRowHeight(dc, RowAt(index));
        PaintRow(dc, index, y, measured + m_view.extraHeight, y + measured + m_view.extraHeight);
        y += measured;
    }
    m_view.rowsPerPage = index - m_view.topRow - 1; // the last one reaches past the bottom
}

void CRecordGrid::PaintStretched(CDC& dc, int height)
{
    if (m_look.showHeader) {
        m_view.headerHeight = MeasureRowHeight(dc, &m_header);
        PaintHeader(dc);
    }

    std::vector<int> heights; // of the rows that fit whole
    int leftover = height - m_view.headerHeight;
    for (int index = m_view.topRow;; ++index) {
        const int measured = MeasureRowHeight(dc, RowAt(index));
        if (measured > leftover)
            break;
        heights.push_back(measured);
        leftover -= measured;
    }
    m_view.rowsPerPage = static_cast<int>(heights.size());
    m_view.extraHeight = heights.empty() ? 0 : leftover / m_view.rowsPerPage;

    int y = m_view.headerHeight;
    for (int i = 0; i < m_view.rowsPerPage; ++i) {
        const int stretched = heights[i] + m_view.extraHeight;
        PaintRow(dc, m_view.topRow + i, y, stretched, i + 1 == m_view.rowsPerPage ? height - 1 : y + stretched);
        y += stretched;
    }
}

void CRecordGrid::PaintRow(CDC& dc, int index, int top, int height, int bottom) const
{
    const bool selected = index == m_view.selectedRow;
    DrawFrame(dc, top, m_look.style == Style::Framed ? bottom : top + height, kLineColor,
              selected ? std::optional(kSelectionBack) : std::nullopt);

    const CRecordGridRow* const row = RowAt(index);
    const auto font = dc.Select(m_look.bodyFont);
    for (int k = 0; row && k < GetColumnCount(); ++k) {
        const auto own = m_look.cellTexts.find({index, k});
        dc.SetTextColor(selected ? kSelectionText : own != m_look.cellTexts.end() ? own->second : m_look.text);
        dc.DrawText(row->texts[k], TextRect(k, top, height), m_columns[k].format | kCellFormat);
    }
}

void CRecordGrid::PaintHeader(CDC& dc) const
{
    DrawFrame(dc, 0, m_view.headerHeight, m_look.borders.headerLine, m_look.headerBack);
    const auto font = dc.Select(m_look.headerFont);
    dc.SetTextColor(m_look.headerText);
    for (int k = 0; k < std::min<int>(GetColumnCount(), std::ssize(m_header.texts)); ++k)
        dc.DrawText(m_header.texts[k], TextRect(k, 0, m_view.headerHeight), DT_CENTER | kCellFormat);
}

void CRecordGrid::DrawFrame(CDC& dc, int top, int bottom, COLORREF lines, std::optional<COLORREF> fill) const
{
    const int right = m_columns.empty() ? GetClientRect().Width() - 1 : ColumnsWidth();
    if (m_look.style == Style::Framed) {
        if (fill)
            dc.FillSolidRect({1, top + 1, right, bottom}, *fill);
        DrawBorders(dc, {0, top, right, bottom});
    } else {
        DrawLine(dc, lines, {0, top}, {right, top});
        DrawLine(dc, lines, {0, bottom}, {right, bottom});
        DrawLine(dc, lines, {0, top}, {0, bottom});
    }

    int edge = 0;
    for (const CRecordGridColumn& column : m_columns) {
        edge += column.width;
        DrawLine(dc, lines, {edge, top}, {edge, bottom});
    }
    if (m_columns.empty())
        DrawLine(dc, lines, {right, top}, {right, bottom});
}

void CRecordGrid::DrawBorders(CDC& dc, const CRect& rect) const
{
    const CPoint bottomLeft(rect.left, rect.bottom);
    const CPoint topRight(rect.right, rect.top);
    DrawLine(dc, m_look.borders.left, bottomLeft, rect.TopLeft());
    DrawLine(dc, m_look.borders.right, rect.BottomRight(), topRight);
    DrawLine(dc, m_look.borders.top, rect.TopLeft(), topRight);
    DrawLine(dc, m_look.borders.bottom, bottomLeft, rect.BottomRight());
}

CRect CRecordGrid::TextRect(int column, int top, int height) const
{
    int left = 0;
    for (int k = 0; k < column; ++k)
        left += m_columns[k].width;
    const CRecordGridColumn& own = m_columns[column];
    return {left + own.leftMargin, top + m_nRowMargin, left + own.width - own.rightMargin + 2,
            top + height - m_nRowMargin + 1};
}

void CRecordGrid::FillGradient(CDC& dc, const CRect& rect)
{
    constexpr int kLastShade = 63;
    for (int y = rect.top; rect.Height() > 0 && y <= rect.Height() + 2; ++y) {
        const int shade = std::clamp(y * kLastShade / rect.Height(), 0, kLastShade);
        dc.FillSolidRect({rect.left, y, rect.Width() + 2, y + 1},
                         RGB(255 - shade / 4, 255 - shade / 4, 255 - shade / 5));
    }
}
