// Lets a failed comparison show a rectangle as its edges instead of its bytes.
#pragma once

#include "platform/Geometry.h"

#include <ostream>

inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ')';
}
