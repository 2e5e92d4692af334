// Keeps a palette selected and realised until the end of the scope. Without a palette it does nothing.
#pragma once

#include "platform/DeviceContext.h"

class PaletteSelection
{
public:
    PaletteSelection(CDC& dc, HPALETTE palette)
        : m_dc(dc.Handle()), m_previous(palette ? SelectPalette(m_dc, palette, FALSE) : nullptr)
    {
        if (m_previous)
            RealizePalette(m_dc);
    }
    PaletteSelection(const PaletteSelection&) = delete;
    PaletteSelection& operator=(const PaletteSelection&) = delete;

    ~PaletteSelection()
    {
        if (m_previous)
            SelectPalette(m_dc, m_previous, FALSE);
    }

private:
    HDC m_dc;
    HPALETTE m_previous;
};
