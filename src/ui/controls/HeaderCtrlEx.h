// The header of a list, with its titles centred on the skin's ground.
#pragma once

#include "document/VelmiraDoc.h"
#include "platform/ListControls.h"

class CHeaderCtrlEx : public CHeaderCtrl
{
public:
    static constexpr unsigned kFillBackground = 1;
    static constexpr unsigned kUseTextColor = 2;

    void SetColors(COLORREF background, COLORREF text, unsigned flags); // a flag once set stays set
    void SetOwnerDraw();                                                // for the columns that exist now
    bool FillsBackground() const { return m_nFlags & kFillBackground; }
    bool UsesTextColor() const { return m_nFlags & kUseTextColor; }

protected:
    bool DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    unsigned m_nFlags = 0;
    COLORREF m_crBack = kGroundColor;
    COLORREF m_crHeaderText = RGB(0, 0, 0);
};
