// The live graph window: the value histories of the rows that the user has chosen, two graphs a page.
#pragma once

#include "document/DataStreamItem.h"
#include "ui/dialogs/ResizingDialog.h"

#include <array>

class CDlgDsGraph : public CResizingDialog
{
public:
    explicit CDlgDsGraph(const CWindow* parent = nullptr);

    // After a frame only the drawing area is repainted; "whole" is for a change of the chosen rows.
    void RefreshGraph(bool whole);
    // The rows that the current page shows, as indexes into the document's.
    std::vector<int> GetDrawnRows() const;
    void PrintDrawnRows() const; // on a thread, from a copy

    // Replaces the document's rows by five made-up curves.
    static void MakeDemoItems();

    bool OnCmdMsg(Command& command) override;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnShowWindow(bool shown) override;
    void OnSize(UINT type, CSize client) override;
    bool OnEraseBkgnd(CDC& dc) override;
    void OnPaint() override;

private:
    static constexpr std::size_t kGraphsPerPage = 2;

    void LoadCaptions();
    void RecalcLayout();
    int FirstRow() const;
    void DrawCurve(CDC& dc, const DataStreamItem& row, const CRect& plot) const;
    void TurnPage(int direction);
    void OnUp();
    void OnDown();
    void OnMode();
    void OnHelp();

    CButtonEx m_btnHelp, m_btnMode, m_btnExit, m_btnUp, m_btnDown;
    CFont m_fontLabels;
    CRect m_rcArea;
    std::array<CRect, kGraphsPerPage> m_rcPlot;
    int m_nFirstRow = 0;
    bool m_bModeOne = false;
};
