// A label whose text stands directly on its parent's skin, aligned and wrapped as its styles ask.
#pragma once

#include "ui/controls/SelfDrawnStatic.h"

#include <optional>

class CLabelStatic : public CSelfDrawnStatic
{
public:
    void SetTextColor(COLORREF color);
    void EnableShrinking() { m_bShrink = true; } // a text that is too large gets smaller letters

protected:
    void Draw(CDC& dc, const CRect& client) override;

private:
    std::optional<COLORREF> m_crLabel;
    bool m_bShrink = false;
};

// The DrawText flags for the styles of a static control.
UINT FormatForStyle(DWORD style);
