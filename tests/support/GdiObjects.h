// Finding GDI leaks.
#pragma once

#include <windows.h>

// Wine's GetGuiResources always says 0, so this asks about every slot of the process's handle table.
inline int CountGdiObjects()
{
    int count = 0;
    for (UINT_PTR slot = 1; slot <= 0xFFFF; ++slot)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0;
    return count;
}
