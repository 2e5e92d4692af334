/*
 * Chooses round labels for a graph's horizontal grid lines and converts values to pixel heights on
 * the same scale. The constructor fixes the base and the step, and Label and Height both derive
 * from these, with the base one row above the axis.
 */
#include "records/graph/GraphScale.h"

#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLargest = 1e30F;
constexpr float kSmallest = 1e-30F;
constexpr std::size_t kLongestValue = 6;
constexpr float kTallest = 30000; // still a coordinate that every drawing call takes

float InRange(float value)
{
    // NaN is tested for separately, since clamp would let it through.
    return std::isnan(value) || std::abs(value) < kSmallest ? 0 : std::clamp(value, -kLargest, kLargest);
}

// The value's magnitude as mantissa * unit, with a mantissa from 1 to 10.
struct Scientific
{
    float mantissa = 0;
    float unit = 0;
};

Scientific Split(float value)
{
    float mantissa = std::abs(value);
    // Neither loop below would end for zero or infinity, respectively.
    if (mantissa == 0 || !std::isfinite(mantissa))
        return {};
    int exponent = 0;
    for (; mantissa < 1; --exponent)
        mantissa *= 10;
    for (; mantissa > 10; ++exponent)
        mantissa /= 10;
    return {mantissa, static_cast<float>(std::pow(10.0, exponent))};
}

} // namespace

float TruncLeadDigit(float value)
{
    const Scientific split = Split(value);
    // 347 gives 300 and -347 gives -300.
    return std::copysign(std::trunc(split.mantissa) * split.unit, value);
}

float LeadDigitUnit(float value)
{
    return Split(value).unit;
}

GraphScale::GraphScale(float lowest, float highest, int gridRows)
    : m_lowest(InRange(lowest)), m_highest(InRange(highest))
{
    const auto rows = static_cast<float>(gridRows);
    m_base = m_lowest == 0 && m_highest == 0 ? 1 : TruncLeadDigit(m_lowest);
    // For 0 to 190 on ten rows, 190 / 8 = 23.75 is cut to 20. Nine steps reach only 180, so the
    // loop below raises the step to 30.
    m_step = TruncLeadDigit((m_highest - m_lowest) / (rows - 2));
    // Equal extremes give no step, and Height divides by it.
    if (m_step <= 0)
        m_step = std::max(std::abs(m_base), kSmallest);
    while ((rows - 1) * m_step + m_base < m_highest)
        m_step += LeadDigitUnit(m_step);
}

bool GraphScale::HasLongValues(bool hasDecimals) const
{
    // Sign and point count too: "123.50" fits, "1234.50" is long.
    const auto isLong = [&](float value) { return Format("%.*f", hasDecimals ? 2 : 0, value).size() > kLongestValue; };
    return isLong(m_lowest) || isLong(m_highest);
}

std::string GraphScale::Label(int line, bool hasDecimals, int decimalsOtherwise) const
{
    const std::string label =
        Format("%.*f", hasDecimals ? 2 : decimalsOtherwise, m_base + static_cast<float>(line - 1) * m_step);
    return HasLongValues(hasDecimals) ? label.substr(0, label.find('.')) : label;
}

int GraphScale::Height(float value, int rowHeight) const
{
    const float aboveBase = (InRange(value) - m_base) / m_step * static_cast<float>(rowHeight);
    // Limited before the cast, which is undefined for a float beyond int's range.
    return std::max(0, rowHeight + static_cast<int>(std::clamp(InRange(aboveBase), -kTallest, kTallest)));
}
