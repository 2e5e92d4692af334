/*
 * Makes table rows from the first live values, adds their ranges and help, and then feeds later
 * frames into the rows' histories. Frames are matched to rows by position alone, so HasSameIds is
 * the way to tell whether a frame still belongs to the rows; StoreFrame compares just the counts.
 */
#include "records/rows/DataStreamRows.h"

#include "platform/Text.h"
#include "ui/controls/RangeCheck.h"

#include <algorithm>

namespace {

constexpr std::size_t kLongestHelp = 766;

} // namespace

DataStreamItem MakeDataStreamRow(const StreamValue& first)
{
    const std::string& text = first.text;
    DataStreamItem row{.ID = first.id, .N = " ", .U = " "};
    // This looks at the characters, not at the form of a number, so an empty text counts as
    // numeric too.
    row.bGraph = text.find_first_not_of("+-. 0123456789") == text.npos;
    if (const std::size_t point = text.rfind('.'); row.bGraph && point != text.npos) {
        // The point is counted along with the digits: "12.34" gives 3. A point at either end
        // leaves the field as it was.
        if (point > 0 && point + 1 < text.size())
            row.nBitS = static_cast<int>(text.size() - point);
    }
    return row;
}

void SetStdRange(DataStreamItem& row, std::string_view range)
{
    const std::size_t tilde = FindText(range, "~");
    // Without a tilde, or with one in front, the whole text goes to Min and Max stays empty.
    const bool hasBoth = tilde != range.npos && tilde > 0;
    row.Min = hasBoth ? TrimText(range.substr(0, tilde)) : std::string(range);
    row.Max = hasBoth ? TrimText(range.substr(tilde + 1)) : "";
}

void SetRangeAndHelp(DataStreamItem& row, std::string_view range, std::string_view help)
{
    SetStdRange(row, range);
    row.Help = CutText(help, kLongestHelp);
}

bool HasSameIds(std::span<const DataStreamItem> rows, const StreamFrame& frame)
{
    return std::ranges::equal(rows, frame, {}, &DataStreamItem::ID, &StreamValue::id);
}

bool StoreFrame(std::span<DataStreamItem> rows, const StreamFrame& frame)
{
    if (rows.size() != frame.size())
        return false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].bGraph)
            rows[i].Queue.Push(ParseFloat(frame[i].text));
    }
    return true;
}

bool IsInStdRange(std::string_view value, std::string_view max, std::string_view min)
{
    // Both limits belong to the range. Mind the parameters: the maximum comes before the minimum.
    const float number = ParseFloat(value);
    return ParseFloat(min) <= number && number <= ParseFloat(max);
}
