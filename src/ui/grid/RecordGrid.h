// A table that draws itself: columns of fixed width, wrapped texts, rows as tall as their tallest cell, and one
// row that a click selects. It posts NM_CLICK to its parent for that, and WM_GRID_PAINTED after every paint.
#pragma once

#include "platform/Controls.h"

#include <map>
#include <optional>
#include <vector>

constexpr UINT WM_GRID_PAINTED = WM_USER + 401;

struct CRecordGridColumn
{
    UINT format = DT_LEFT;
    int width = 0;
    int leftMargin = 0;
    int rightMargin = 0;
};

struct CRecordGridRow
{
    std::vector<std::string> texts;
    int value = 0;
};

class CRecordGrid : public CWnd
{
public:
    static constexpr int kMaxRows = 1024;
    static constexpr int kMaxColumns = 30;

    enum class Style
    {
        Framed,
        PlainLines
    };

    enum class PaintMode
    {
        Natural,  // and without a header
        Stretched // so that whole rows fill the window
    };

    enum class Step
    {
        RowDown,
        RowUp,
        PageDown,
        PageUp
    };

    struct BorderColors
    {
        COLORREF left = 0, right = 0, top = 0, bottom = 0, headerLine = 0;
    };

    void Clear(); // rows, columns, header, fonts and paint mode
    void Reset(); // everything but the header texts, the layout rectangle and the scroll bars

    // These give the new count, or -1 at the limit.
    int AddColumn(int width, UINT format, int leftMargin, int rightMargin);
    int InsertColumn(const CRecordGridColumn& column);
    int AddRow(std::vector<std::string> texts, int value) { return InsertRow({std::move(texts), value}); }
    int InsertRow(CRecordGridRow row);

    // Nothing, or false, for a row or a column that does not exist.
    std::optional<CRecordGridColumn> GetColumn(int index) const;
    bool SetColumn(int index, const CRecordGridColumn& column);
    std::optional<std::string> GetCellText(int row, int column) const;
    bool SetCellText(int row, int column, std::string text);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    void SetHeaderTexts(std::vector<std::string> texts) { m_header.texts = std::move(texts); }
    void ShowHeader(bool show) { m_look.showHeader = show; }

    void SetBackColor(COLORREF color) { m_look.back = color; }
    void SetHeaderColors(COLORREF back, COLORREF text);
    void SetBorderPens(const BorderColors& colors) { m_look.borders = colors; }
    // Of the texts, which stand directly on the background.
    void FillCellColors(COLORREF text);
    bool SetCellColors(int row, int column, COLORREF text); // false beyond the limits
    HFONT SetBodyFont(int height, std::wstring_view face, int weight);
    HFONT SetHeaderFont(int height, std::wstring_view face, int weight);
    HFONT SetBodyFontFrom(HFONT font);

    Style GetGridStyle() const { return m_look.style; }
    Style SetGridStyle(Style style) { return std::exchange(m_look.style, style); }
    void SetPaintMode(PaintMode mode) { m_look.mode = mode; }
    void SetNoClick(bool ignore) { m_view.noClick = ignore; }

    // The setters take the empty row after the last too, and give -1 for anything beyond.
    int GetSelectedRow() const { return m_view.selectedRow; }
    int SetSelectedRow(int row) { return IsRowOrNext(row) ? m_view.selectedRow = row : -1; }
    int GetTopRow() const { return m_view.topRow; }
    int SetTopRow(int row) { return IsRowOrNext(row) ? m_view.topRow = row : -1; }

    int GetRowsPerPage() const { return m_view.rowsPerPage; } // as last painted
    bool IsAtTop() const { return m_view.topRow < 2; }
    bool IsAtBottom() const { return m_view.topRow + m_view.rowsPerPage >= GetRowCount(); }
    void ScrollRows(Step step);
    void UpdateScrollBar();

    // The scroll bars lie along its edges; without one, along the window's.
    void SetLayoutRect(const CRect& rect) { m_rcLayout = rect; }
    CRect GetLayoutRect() const { return m_rcLayout.IsEmpty() ? GetClientRect() : m_rcLayout; }
    // The first call makes the bar, hidden, and the next one shows it.
    void CreateVScrollBar();
    void CreateHScrollBar();

    static void FillGradient(CDC& dc, const CRect& rect); // from white to a light grey

protected:
    void OnPaint() override;
    bool OnEraseBkgnd(CDC&) override { return true; }
    void OnLButtonDown(UINT, CPoint) override {}
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnVScroll(UINT code, int position, CWindow bar) override;
    void OnHScroll(UINT code, int position, CWindow bar) override;

private:
    static constexpr COLORREF kWhite = RGB(255, 255, 255);

    struct Look
    {
        Style style = Style::Framed;
        PaintMode mode = PaintMode::Natural;
        bool showHeader = true;
        COLORREF back = kWhite, headerBack = kWhite, headerText = 0, text = 0;
        std::map<std::pair<int, int>, COLORREF> cellTexts; // by row and column, where they differ from "text"
        BorderColors borders;
        CFont bodyFont, headerFont;
    };

    struct View
    {
        int selectedRow = -1;
        int topRow = 0;
        bool noClick = false;
        // Results of the last paint.
        int rowsPerPage = 0;
        int headerHeight = 0;
        int extraHeight = 0;     // of every row
        int scrollRowCount = -1; // that the scroll bar was set up for
    };

    bool IsRowOrNext(int row) const { return row >= 0 && row <= GetRowCount(); }
    bool HasColumn(int index) const { return index >= 0 && index < GetColumnCount(); }
    bool HasCell(int row, int column) const { return RowAt(row) && HasColumn(column); }
    const CRecordGridRow* RowAt(int index) const
    {
        return index >= 0 && index < GetRowCount() ? &m_rows[index] : nullptr;
    }
    int ColumnsWidth() const;

    // RecordGridPainting.cpp. A null row is an empty one that fills the window up.
    int MeasureRowHeight(CDC& dc, const CRecordGridRow* row) const;
    void PaintNatural(CDC& dc, int height);
    void PaintStretched(CDC& dc, int height);
    void PaintRow(CDC& dc, int index, int top, int height, int bottom) const;
    void PaintHeader(CDC& dc) const;
    void DrawFrame(CDC& dc, int top, int bottom, COLORREF lines, std::optional<COLORREF> fill) const;
    void DrawBorders(CDC& dc, const CRect& rect) const;
    CRect TextRect(int column, int top, int height) const;

    // RecordGridScrolling.cpp
    void CreateScrollBar(CScrollBar& bar, DWORD style, const CRect& rect);
    bool IsCursorBelowThumb(int position, int limit) const;

    std::vector<CRecordGridColumn> m_columns;
    std::vector<CRecordGridRow> m_rows;
    CRecordGridRow m_header;
    Look m_look;
    View m_view;
    const int m_nRowMargin = GetSystemMetrics(SM_CXSCREEN) > 400 ? 17 : 7; // above and below the texts
    CRect m_rcLayout;
    CScrollBar m_wndVScroll, m_wndHScroll;
    NMHDR m_nmClick{}; // posted, so it has to outlive the click
};
