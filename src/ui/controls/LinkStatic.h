// A label that is a hyperlink. Without an address of its own it opens its text.
#pragma once

#include "ui/controls/LabelStatic.h"
#include "ui/controls/OpenLink.h"

class CLinkStatic : public CLabelStatic
{
public:
    enum class Underline
    {
        Never,
        Always,
        OnHover
    };

    // Above kLastLinkError when the address was opened. Nothing is reported.
    static int GotoURL(std::string_view address, int showCommand = SW_SHOW);

    void SetLinkAddress(std::string_view address);
    const std::string& GetLinkAddress() const { return m_url; }

    // CLR_INVALID as the hover colour takes the system's highlight.
    void SetLinkColors(COLORREF link, COLORREF visited, COLORREF hover);
    COLORREF GetNormalColor() const { return m_linkColor; }
    COLORREF GetVisitedColor() const { return m_visitedColor; }
    COLORREF GetHoverColor() const { return m_hoverColor; }

    void MarkVisited(bool visited);
    bool IsVisited() const { return m_bVisited; }
    void SetUnderlineMode(Underline mode);
    Underline GetUnderlineMode() const { return m_underlineMode; }
    void SetHandCursor(HCURSOR cursor); // null for the system's hand
    HCURSOR GetHandCursor() const { return m_hCursor; }

    void EnableAutoSize(bool enable);
    bool IsAutoSize() const { return m_bAutoSize; }
    void FitToText();

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflected(Command& command) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnTimer(UINT_PTR id) override;

private:
    void OnClicked();
    void ReportError(int result) const;
    void UpdateLook();

    COLORREF m_linkColor = RGB(0, 0, 238);
    COLORREF m_visitedColor = RGB(85, 26, 139);
    COLORREF m_hoverColor = RGB(255, 0, 0);
    bool m_bOver = false;
    bool m_bVisited = false;
    Underline m_underlineMode = Underline::OnHover;
    bool m_bAutoSize = true;
    std::string m_url;
    CFont m_fontUnderlined;
    CFont m_fontNormal;
    HCURSOR m_hCursor = LoadCursorW(nullptr, IDC_HAND);
    CToolTipCtrl m_tooltip;
};

// A label's rectangle shrunk or grown to a size, keeping the edge or the centre that its styles align to.
CRect FitLabelRect(const CRect& label, CSize size, DWORD style);
