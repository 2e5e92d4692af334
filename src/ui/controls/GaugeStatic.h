// The meter of the main window: the empty gauge, covered from the left by the full one as the value rises.
#pragma once

#include "ui/controls/SelfDrawnStatic.h"

class CGaugeStatic : public CSelfDrawnStatic
{
public:
    void SetValue(float value); // 360 fills the gauge; what is not a number counts as 0
    float GetValue() const { return m_fValue; }

protected:
    void Draw(CDC& dc, const CRect& client) override;

private:
    float m_fValue = 0;
    CBitmap m_empty; // both scaled to the client area
    CBitmap m_full;
};

// How many pixels of a gauge of that width are filled.
int GaugeFillWidth(float value, int width);
