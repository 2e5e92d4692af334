// Giving a window a variant of its font.
#pragma once

#include "platform/Window.h"

// A height, width or weight of 0 and an empty face stay as they are in the font of "source", or else of the window
// or its parent. False when there is no window or no font to start from.
// The font is the window's alone: it is released once the window has been given another or is gone.
bool SetCtrlFont(const CWindow& window, int height, int width, int weight, std::wstring_view face = {},
                 bool italic = false, const CWindow* source = nullptr);
