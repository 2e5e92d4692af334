#include "ui/controls/RangeCheck.h"

#include "platform/Text.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kTolerance = 0.1f;

} // namespace

float ParseFloat(std::string_view text)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(ParseDouble(text), -kLargest, kLargest));
}

bool IsValueOutOfRange(const DataStreamItem& row, std::string_view value)
{
    const float low = ParseFloat(row.Min);
    const float high = ParseFloat(row.Max);
    const float number = ParseFloat(value);
    // Volatile rounds the sums to single precision on the x87 too, so the 32-bit program draws the same line.
    const volatile float highest = high + kTolerance;
    const volatile float lowest = low - kTolerance;
    return row.bGraph && low != high && (number > highest || number < lowest);
}
