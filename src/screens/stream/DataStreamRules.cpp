#include "screens/stream/DataStreamRules.h"

#include "platform/Text.h"
#include "ui/controls/RangeCheck.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kFullAngle = 360;
constexpr float kFullScale[kMeterCount] = {15000, 150}; // engine speed and road speed
constexpr std::uint8_t kLeaving = 0xFF;

} // namespace

float MeterAngle(int meter, std::string_view value)
{
    return ParseFloat(value) * kFullAngle / kFullScale[meter];
}

RowOrder::RowOrder(const StreamFrame& frame)
{
    for (int item = 0; item < std::ssize(frame) - kMeterCount; ++item) {
        if (frame[item].id != kStripItemId)
            m_arrRowToItem.push_back(item);
    }
}

bool RowOrder::MoveToTop(int row)
{
    if (row <= 0 || row >= std::ssize(m_arrRowToItem))
        return false;
    const auto top = m_arrRowToItem.begin();
    std::rotate(top, top + row, top + row + 1);
    return true;
}

ByteVector DataStreamReply::Take(bool extended)
{
    const std::uint8_t mode = extended ? std::exchange(m_nMode, 0) : m_nMode;
    if (m_bLeave)
        return {std::exchange(m_nLeaveCode, LEAVE_BACK), kLeaving};
    return {0, mode};
}

std::string FormatStdValueText(std::string_view label, std::string_view min, std::string_view max,
                               std::string_view help)
{
    std::string text = std::string(label) + ":";
    if (!min.empty() || !max.empty())
        text.append(" ").append(min).append(" ~ ").append(max);
    return text + "\r\n" + ReplaceText(help, "\\n", "\r\n");
}
