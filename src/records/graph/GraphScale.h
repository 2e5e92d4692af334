// The value axis of a graph, live or played back: the first grid line above the x axis stands for "base", and
// each further one adds "step".
#pragma once

#include <string>

float TruncLeadDigit(float value); // 123.4 gives 100, -37 gives -30
float LeadDigitUnit(float value);  // 123.4 gives 100, 0.05 gives 0.01

class GraphScale
{
public:
    // For any two values: those that are not finite, or are far beyond any measurement, are brought into range.
    GraphScale(float lowest, float highest, int gridRows);

    float Base() const { return m_base; }
    float Step() const { return m_step; }

    bool HasLongValues(bool hasDecimals) const; // more than six characters
    // The label of a grid line, counted from 1. Long values lose their decimals.
    std::string Label(int line, bool hasDecimals, int decimalsOtherwise) const;
    // How far above the x axis a value stands; never below it.
    int Height(float value, int rowHeight) const;

private:
    float m_lowest;
    float m_highest;
    float m_base;
    float m_step;
};
