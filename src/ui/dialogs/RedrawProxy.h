// Switches a window's drawing off while a block of code rearranges it, and on again when the block ends.
#pragma once

#include "platform/Window.h"

class CRedrawProxy
{
public:
    // Without "now" it has no effect until RedrawEnterComplete.
    CRedrawProxy(const CWindow& window, bool redrawOnEnter, bool redrawOnExit, bool now)
        : m_window(window), m_bEnterRedraw(redrawOnEnter), m_bExitRedraw(redrawOnExit)
    {
        if (now)
            RedrawEnterComplete();
    }

    // The usual case. A hidden window is left alone, because switching its drawing on would show it.
    explicit CRedrawProxy(const CWindow& window) : CRedrawProxy(window, false, true, window.IsWindowVisible()) {}

    CRedrawProxy(const CRedrawProxy&) = delete;
    CRedrawProxy& operator=(const CRedrawProxy&) = delete;

    ~CRedrawProxy()
    {
        if (m_bEntered)
            m_window.SetRedraw(m_bExitRedraw);
    }

    void RedrawEnterComplete()
    {
        m_window.SetRedraw(m_bEnterRedraw);
        m_bEntered = true;
    }

private:
    CWindow m_window;
    bool m_bEnterRedraw;
    bool m_bExitRedraw;
    bool m_bEntered = false;
};
