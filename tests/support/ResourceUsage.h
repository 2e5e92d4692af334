// What a program under test holds, measured in its own process, to show that a long run leaks nothing.
#pragma once

#include <windows.h>

#include <ostream>

struct ResourceUsage
{
    DWORD gdiObjects = 0;
    DWORD userObjects = 0; // windows, menus, cursors and icons
    DWORD kilobytes = 0;   // private memory
};

// Loads the probe into the process (which needs all access) and asks it. A failure of the test when it cannot.
ResourceUsage MeasureResources(HANDLE process);

std::ostream& operator<<(std::ostream& out, const ResourceUsage& usage);
