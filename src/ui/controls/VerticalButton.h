// A tab of the main window's strip: one of three pictures, and a caption that runs upward.
#pragma once

#include "platform/Controls.h"
#include "ui/controls/PaletteBitmap.h"

#include <array>

class CVerticalButton : public CButton
{
public:
    enum class State
    {
        Normal,
        Selected,
        AfterSelected // the next tab in the strip, which the selected one overlaps
    };

    // 0 for none; without a third picture the first takes its place.
    void SetBitmaps(int normal, int selected, int afterSelected);
    void SetState(State state);
    State GetState() const { return m_nState; }
    void SetTooltipText(std::string_view text) { m_tooltip.SetTip(*this, text); }
    void SetText(std::string_view text); // the caption and the tooltip
    void SetBackgroundBitmap();          // the built-in picture of the parent, for what the tab's own leaves free

protected:
    void PreSubclassWindow() override { ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW); }
    bool DrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnEraseBkgnd(CDC&) override { return true; }
    void OnLButtonDblClk(UINT, CPoint) override {} // a double click is one click

private:
    std::array<CPaletteBitmap, 3> m_pictures;
    CBitmap m_background;
    State m_nState = State::Normal;
    CToolTipCtrl m_tooltip;
};
