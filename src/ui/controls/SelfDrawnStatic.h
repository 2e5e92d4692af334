// A static control that draws all of itself off screen, so that a change neither flickers nor leaves traces.
#pragma once

#include "platform/Controls.h"

class CSelfDrawnStatic : public CStatic
{
protected:
    virtual void Draw(CDC& dc, const CRect& client) = 0;

    void PreSubclassWindow() override { Invalidate(false); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    bool OnEraseBkgnd(CDC&) override { return true; }
};
