#include "app/start/StartLayout.h"

#include <algorithm>

namespace {

constexpr CSize kDesign(1024, 768);
constexpr int kPageBottom = 634;
constexpr int kBottomButtons = 6;

int Trunc(double value)
{
    return static_cast<int>(value);
}

} // namespace

double StartLayout::Across(double value, double coefficient) const
{
    return value + (m_client.cx - kDesign.cx) * coefficient / kDesign.cx;
}

double StartLayout::Down(double value, double coefficient) const
{
    return value + (m_client.cy - kDesign.cy) * coefficient / kDesign.cy;
}

ControlRow StartLayout::TitleButtons() const
{
    return {{{m_client.cx - 64, std::max(2, ScaledY(8))}, CSize(18, 17)}, {22, 0}};
}

ControlRow StartLayout::BottomRow() const
{
    const int width = std::max(90, ScaledX(150));
    const int band = std::max(40, ScaledY(60));
    const int gap = std::max(5, ScaledX(10));
    const int left = std::min<int>(ScaledX(55), (m_client.cx - kBottomButtons * (width + gap) + gap) / 2);
    const int top = std::min<int>(Trunc(m_client.cy - band + (m_client.cx - kDesign.cx) * 21.0 / kDesign.cy),
                                  m_client.cy - band - 10);
    // On a wide screen a third of the width would reach below the window.
    return {{{left, top}, CSize(width, std::min(width / 3, band + 6))}, {width + gap, 0}};
}

ControlRow StartLayout::Staircase(int top, int rows) const
{
    constexpr int kGap = 2;
    const double room = Down(kPageBottom, kPageBottom) - top;
    int height = ScaledY(80);
    if (Trunc(room - rows * (height + kGap)) < 0)
        height = Trunc(room / rows - kGap);
    return {{{55, top}, CSize(ScaledX(220), height)}, {ScaledX(30), height + kGap}};
}

ControlRow StartLayout::BrandButtons() const
{
    return Staircase(ScaledY(181), 6);
}

ControlRow StartLayout::VersionButtons(int versions) const
{
    return Staircase(Trunc(Down(191, 221)), versions + 3);
}

CRect StartLayout::VersionLabel(int textWidth) const
{
    return {m_client.cx - ScaledX(30) - std::max(textWidth, 110), ScaledY(kPageBottom), m_client.cx, ScaledY(677)};
}

CRect StartLayout::Announcement() const
{
    const double bottom = m_client.cy - 250 + 93.0 * kDesign.cy / (m_client.cy - kDesign.cy + 800);
    return {Trunc(Across(460, 330)), Trunc(Down(170, 150)), m_client.cx - 44, Trunc(bottom)};
}

CRect StartLayout::LogoStrip() const
{
    return {40, 0, Trunc(Across(340, 300)), 31};
}

int StartLayout::BottomRowFontHeight() const
{
    return Trunc(Down(22, 9) + Across(0, 13));
}

int StartLayout::ButtonFontHeight() const
{
    return -Trunc(Down(20, 80.0 / 11) + Across(0, 140.0 / 11));
}
