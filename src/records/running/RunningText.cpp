/*
 * Builds the text of a recording piece by piece and leaves the writing of it to the caller. Head
 * clears all state and fixes the column widths, Line pads its values to those widths and keeps the
 * tick and record counts, and Summary reads these counts without changing them. Head therefore has
 * to come first: with no widths, Line would give the time alone.
 */
#include "records/running/RunningText.h"

#include "platform/Text.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kTimeWidth = 8;
constexpr std::size_t kLeastWidth = 6;
constexpr std::size_t kColumnGap = 2;
constexpr std::size_t kSummaryRule = 80;

// A text that is too long stays whole: a shortened number would be another number.
std::string Cell(std::string_view text, std::size_t width)
{
    const std::string trimmed = TrimText(text);
    return PadText(trimmed, std::max(width, trimmed.size()));
}

} // namespace

std::string RunningFilePrefix(std::string_view id)
{
    constexpr std::string_view kForbidden = "<>:\"/\\|?*";
    std::string name = TrimText(id);
    // The step is a whole character, so only a character's first byte is tested and a later byte
    // that looks like a forbidden sign stays. "AB/12" gives "DSRUN_AB 12_".
    for (std::size_t i = 0; i < name.size(); i += CharLength(name, i)) {
        if (static_cast<unsigned char>(name[i]) < ' ' || name[i] == '\x7F' || kForbidden.find(name[i]) != name.npos)
            name[i] = ' ';
    }
    return "DSRUN_" + name + "_";
}

std::string CRunningText::Head(const RunningTextInfo& info, std::string_view title, const RunningTextColumn& titles,
                               std::span<const RunningTextColumn> columns)
{
    *this = {};
    std::string names = Cell(titles.name, kTimeWidth);
    std::string units = Cell(titles.unit, kTimeWidth);
    for (const RunningTextColumn& column : columns) {
        // A name of 7 characters gets a width of 9, one of 3 gets the least width of 6.
        m_widths.push_back(std::max(kLeastWidth, TrimText(column.name).size() + kColumnGap));
        names += Cell(column.name, m_widths.back());
        units += Cell(column.unit, m_widths.back());
    }

    // The title is centred over the least widths: 3 columns give 8 + 18 = 26, so a title of 10 is
    // indented by 8. The min keeps the unsigned difference from wrapping when the title is longer.
    const std::size_t width = kTimeWidth + kLeastWidth * columns.size();
    const std::string indent((width - std::min(width, title.size())) / 2, ' ');
    return "\r\nAbstract:\r\n\r\nVIN: " + TrimText(info.vin) + "\r\nID: " + TrimText(info.id) +
           "\r\nOwner: " + TrimText(info.owner) + "\r\nData & time: " + TrimText(info.dateTime) + "\r\n\r\n" +
           PadText(indent + std::string(title), width) + "\r\n" + std::string(width, '-') + "\r\n" + names + "\r\n" +
           units + "\r\n";
}

std::string CRunningText::Line(std::uint32_t now, std::span<const std::string> values)
{
    const bool first = m_nRecords++ == 0;
    if (first)
        m_startTick = now;
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms. For the first record there is no earlier tick, so this result is not shown.
    const std::uint32_t elapsed = now - std::exchange(m_lastTick, now);

    std::string line = Cell(first ? "0 ms" : std::to_string(elapsed), kTimeWidth);
    // Values beyond the columns given to Head are dropped, and missing ones leave the line short.
    for (std::size_t i = 0; i < std::min(values.size(), m_widths.size()); ++i)
        line += Cell(values[i], m_widths[i]);
    return line + "\r\n";
}

std::string CRunningText::Summary(std::uint32_t now) const
{
    // Without a record there is no start tick, and the average below must not divide by zero. The
    // average is cut to whole milliseconds: 1000 ms over 3 records gives 333.
    const unsigned elapsed = m_nRecords ? now - m_startTick : 0;
    return "\r\n" + std::string(kSummaryRule, '_') + "\r\n" +
           Format("Summary:%u Records, %u ms, %u ms per Record\r\n", m_nRecords, elapsed,
                  m_nRecords ? elapsed / m_nRecords : 0);
}
