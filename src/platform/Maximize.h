// Opening a window maximized.
#pragma once

#include "platform/Window.h"

// Its present place stays the one it is restored to.
inline void OpenMaximized(const CWindow& window)
{
    WINDOWPLACEMENT placement{.length = sizeof placement};
    GetWindowPlacement(window.Handle(), &placement);
    placement.showCmd = SW_SHOWMAXIMIZED;

    // Under Wine, a window without a caption that first appears at a smaller size forgets that it is maximized.
    window.MoveWindow(window.GetWorkArea(), false);
    window.ShowWindow(SW_SHOWMAXIMIZED);
    SetWindowPlacement(window.Handle(), &placement);
}
