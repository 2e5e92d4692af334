// The grid's content, its look and its selection.
#include "ui/grid/RecordGrid.h"

namespace {

constexpr int kColumnsPerScrollPage = 10;

} // namespace

void CRecordGrid::Clear()
{
    m_rows.clear();
    m_columns.clear();
    m_header = {};
    m_look.bodyFont = {};
    m_look.headerFont = {};
    m_look.mode = PaintMode::Natural;
}

void CRecordGrid::Reset()
{
    m_rows.clear();
    m_columns.clear();
    m_look = {};
    m_view = {};
}

int CRecordGrid::AddColumn(int width, UINT format, int leftMargin, int rightMargin)
{
    return InsertColumn({format, width, leftMargin, rightMargin});
}

int CRecordGrid::InsertColumn(const CRecordGridColumn& column)
{
    if (GetColumnCount() == kMaxColumns)
        return -1;
    m_columns.push_back(column);
    for (CRecordGridRow& row : m_rows)
        row.texts.emplace_back();
    m_wndHScroll.SetScrollRange(0, GetColumnCount() + 1, kColumnsPerScrollPage);
    m_wndHScroll.SetScrollPos(0);
    return GetColumnCount();
}

int CRecordGrid::InsertRow(CRecordGridRow row)
{
    if (GetRowCount() == kMaxRows)
        return -1;
    row.texts.resize(m_columns.size());
    m_rows.push_back(std::move(row));
    return GetRowCount();
}

std::optional<CRecordGridColumn> CRecordGrid::GetColumn(int index) const
{
    return HasColumn(index) ? std::optional(m_columns[index]) : std::nullopt;
}

bool CRecordGrid::SetColumn(int index, const CRecordGridColumn& column)
{
    if (!HasColumn(index))
        return false;
    m_columns[index] = column;
    return true;
}

std::optional<std::string> CRecordGrid::GetCellText(int row, int column) const
{
    return HasCell(row, column) ? std::optional(m_rows[row].texts[column]) : std::nullopt;
}

bool CRecordGrid::SetCellText(int row, int column, std::string text)
{
    if (!HasCell(row, column))
        return false;
    m_rows[row].texts[column] = std::move(text);
    Invalidate();
    return true;
}

int CRecordGrid::ColumnsWidth() const
{
    int width = 0;
    for (const CRecordGridColumn& column : m_columns)
        width += column.width;
    return width;
}

void CRecordGrid::SetHeaderColors(COLORREF back, COLORREF text)
{
    m_look.headerBack = back;
    m_look.headerText = text;
}

void CRecordGrid::FillCellColors(COLORREF text)
{
    m_look.text = text;
    m_look.cellTexts.clear();
}

bool CRecordGrid::SetCellColors(int row, int column, COLORREF text)
{
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns)
        return false;
    m_look.cellTexts[{row, column}] = text;
    return true;
}

HFONT CRecordGrid::SetBodyFont(int height, std::wstring_view face, int weight)
{
    m_look.bodyFont = CFont(face, height, weight);
    return m_look.bodyFont.Get();
}

HFONT CRecordGrid::SetHeaderFont(int height, std::wstring_view face, int weight)
{
    m_look.headerFont = CFont(face, height, weight);
    return m_look.headerFont.Get();
}

HFONT CRecordGrid::SetBodyFontFrom(HFONT font)
{
    const LOGFONTW like = DescribeFont(font);
    return SetBodyFont(like.lfHeight, like.lfFaceName, like.lfWeight);
}

void CRecordGrid::OnLButtonUp(UINT, CPoint point)
{
    const CRect client = GetClientRect();
    const int hitWidth = client.Width() < ColumnsWidth() ? client.Width() - 20 : ColumnsWidth();
    if (m_view.noClick || !client.Contains(point))
        return;

    CClientDC dc(*this);
    int top = m_view.headerHeight;
    for (int row = m_view.topRow; row < GetRowCount() && top <= point.y; ++row) {
        const CRect band({0, top}, {hitWidth, MeasureRowHeight(dc, RowAt(row)) + m_view.extraHeight});
        if (band.Contains(point)) {
            m_view.selectedRow = row;
            Invalidate(false);
            m_nmClick = {m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), static_cast<UINT>(NM_CLICK)};
            GetParent().PostMessage(WM_NOTIFY, m_nmClick.idFrom, reinterpret_cast<LPARAM>(&m_nmClick));
            return;
        }
        top = band.bottom;
    }
}
