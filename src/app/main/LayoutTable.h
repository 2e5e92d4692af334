// A table of the main window's controls with their places in a 764 x 564 client area, and keeping every
// control's place in an INI file. The running window is laid out by MainLayout.h instead.
#pragma once

#include "platform/File.h"
#include "platform/Window.h"

// For a control that is not in the table: an empty name, nothing, 0.
std::string_view GetLayoutName(int id);
std::optional<CRect> GetLayoutRect(int id);
unsigned GetLayoutFlags(int id);

// The window's own place goes under "section" unless that is empty. False without a path or a window.
bool SaveLayout(const Path& path, const CWindow& window, std::string_view section);
bool LoadLayout(const Path& path, const CWindow& window, std::string_view section);
