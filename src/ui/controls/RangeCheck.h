// When a data-stream value is shown as out of range.
#pragma once

#include "document/DataStreamItem.h"

#include <string_view>

// The number of a value text or a limit; always finite.
float ParseFloat(std::string_view text);

// The value lies more than 0.1 outside the row's standard range. Never for a row that is not numeric or whose
// limits are equal, as two missing ones are.
bool IsValueOutOfRange(const DataStreamItem& row, std::string_view value);
