// Smaller letters for a text that would be cut off.
#pragma once

#include "platform/DeviceContext.h"

#include <string>

// A smaller variant of the selected font in which the text fits; none when it fits as it is.
CFont ShrinkToFit(CDC& dc, const std::wstring& text, const CRect& rect, UINT format);
