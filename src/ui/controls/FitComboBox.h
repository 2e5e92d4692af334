// A combo box whose items can be short while it is closed (a trouble code) and long while it is dropped down
// (the code and its description). Its template gives it CBS_OWNERDRAWVARIABLE and CBS_HASSTRINGS.
#pragma once

#include "platform/ListControls.h"

class CFitComboBox : public CComboBox
{
public:
    // Turns the two forms on or off; the result is the previous setting.
    bool SetOption(bool shortText) { return std::exchange(m_bShortText, shortText); }
    // The font is only borrowed; null measures with the system's.
    void SetExtents(int minDropWidth, HFONT measureFont);
    // The long form of every item, in the items' order, for the owner to fill.
    std::vector<std::string>& GetSecondTexts() { return m_arrSecondTexts; }

    // Both give the width that the widest item needs, scroll bar and edges included.
    int FitDropWidth(int minimum, HFONT font);
    int GetWidestItem(HFONT font) const;

protected:
    bool OnReflected(Command& command) override;
    bool DrawItem(const DRAWITEMSTRUCT& item) override;
    bool MeasureItem(MEASUREITEMSTRUCT& item) override;

private:
    void OnDropDown();
    void OnCloseUp();
    void ReplaceTexts(const std::vector<std::string>& texts);

    bool m_bShortText = false;
    std::vector<std::string> m_arrSecondTexts;
    int m_nMinDropWidth = 40;
    HFONT m_measureFont = nullptr;
    int m_nLastSel = -1;
};
