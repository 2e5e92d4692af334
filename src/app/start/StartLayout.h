// Where the start screen's controls go. It is designed at 1024 x 768 and scaled to the client size.
#pragma once

#include "app/ControlRow.h"

class StartLayout
{
public:
    explicit StartLayout(CSize client) : m_client(client) {}

    ControlRow TitleButtons() const;
    ControlRow BottomRow() const;
    ControlRow BrandButtons() const;
    ControlRow VersionButtons(int versions) const; // the two lookup buttons follow them
    CRect VersionLabel(int textWidth) const;
    CRect Announcement() const;
    CRect LogoStrip() const;

    int BottomRowFontHeight() const;
    int ButtonFontHeight() const;

private:
    // A design value plus its coefficient's share of the difference from the design size.
    double Across(double value, double coefficient) const;
    double Down(double value, double coefficient) const;
    int ScaledX(int value) const { return static_cast<int>(Across(value, value)); }
    int ScaledY(int value) const { return static_cast<int>(Down(value, value)); }
    ControlRow Staircase(int top, int rows) const;

    CSize m_client;
};
