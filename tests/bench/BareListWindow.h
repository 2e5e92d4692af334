// The yardstick for live data: a window on a thread of its own that only sets the values of a plain list view,
// and answers.
#pragma once

#include "platform/Window.h"

#include <thread>

class BareListWindow
{
public:
    BareListWindow(const CRect& place, int rows, int fontHeight);
    ~BareListWindow();

    const CWindow& Window() const { return m_window; }

private:
    CWindow m_window;
    std::thread m_thread;
};
