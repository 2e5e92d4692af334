// The lists of the main window: striped rows, values in red when they leave their standard range, and optionally
// a background picture and a tooltip for the row under the mouse.
#pragma once

#include "platform/Controls.h"
#include "ui/controls/HeaderCtrlEx.h"

#include <optional>

class CStreamListCtrl : public CListCtrl
{
public:
    ~CStreamListCtrl() override { SubclassHeader(false); }

    void EnableTooltips(bool on);
    void EnableRangeCheck(bool on) { m_bRangeCheck = on; }
    bool IsRangeMarking() const { return m_bRangeCheck; }
    // For each row of the list, the index of its row in the document.
    void SetRowMap(std::vector<int> map) { m_rowMap = std::move(map); }
    // Like SetItemText for the value column, but a row that is scrolled out of sight costs next to nothing.
    void SetLiveValue(int row, std::string_view text);
    void EnableBackground(bool on);
    void SetBackgroundFile(Path file);

    bool SubclassHeader(bool on);
    void SetHeaderColors(COLORREF background, COLORREF text, unsigned flags);
    void SetHeaderOwnerDraw() { m_header.SetOwnerDraw(); }

    bool IsOutOfRange(int row) const;
    std::string GetRowTooltip(int row) const;
    void SetTooltipText(std::string_view text);

    bool DrawBackground(CDC& dc, std::optional<CRect> rect = {}) const; // false without a picture
    void DrawFrame(int margin, COLORREF color, int width);              // it stays until the next repaint
    static void DrawDottedRect(CDC& dc, const CRect& rect, COLORREF color, int width);
    void DrawCheckImage(int row, CDC& dc, const CRect& rect) const;

protected:
    void PreSubclassWindow() override { UpdateBuffering(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflected(Command& command) override;
    bool OnEraseBkgnd(CDC& dc) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnMouseMove(UINT keys, CPoint point) override;

private:
    LRESULT OnCustomDraw(NMLVCUSTOMDRAW& draw) const;
    void OnGetDispInfo(LVITEMW& cell) const;
    const DataStreamItem* RecordOf(int row) const;
    void UpdateTooltip(CPoint point);
    void UpdateBuffering();

    bool m_bBackground = false;
    Path m_strBackground;
    bool m_bTooltips = false;
    bool m_bRangeCheck = false;
    std::vector<int> m_rowMap;
    std::vector<std::optional<std::wstring>> m_liveValues; // by row; the list asks for them when it needs them
    CHeaderCtrlEx m_header;
    CToolTipCtrl m_tooltip;
    std::string m_tooltipText;
};
