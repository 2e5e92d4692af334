/*
 * Works out column widths and line breaks without a printer: WrapText cuts a text into pieces with
 * FittingLength, which measures through a function that the caller supplies.
 */
#include "records/reports/ReportLayout.h"

#include "platform/Text.h"

#include <algorithm>
#include <numeric>

std::vector<int> ColumnWidths(int printWidth, std::span<const float> fractions)
{
    // The cell margins come off first: four columns on a page of 1000 leave 900, and a fraction of
    // 0.25 gives 225.
    const int forTexts = printWidth - (kCellLeft + kCellRight) * static_cast<int>(fractions.size());
    std::vector<int> widths;
    for (const float fraction : fractions)
        widths.push_back(static_cast<int>(static_cast<float>(forTexts) * fraction));
    if (!widths.empty())
        widths.back() -= std::max(std::reduce(widths.begin(), widths.end()) - printWidth, 0);
    return widths;
}

std::size_t FittingLength(std::string_view text, int width, const CharacterWidth& widthOf)
{
    std::size_t length = 0;
    for (int used = 0; length < text.size();) {
        const std::string_view character = text.substr(length, CharLength(text, length));
        used += widthOf(character);
        // With characters 10 wide and a width of 30, two fit. The first is taken even when it is
        // too wide, so that callers which cut off the returned piece get on.
        if (used >= width && length > 0)
            break;
        length += character.size();
    }
    return length;
}

std::string WrapText(std::string_view text, int width, const CharacterWidth& widthOf)
{
    // The loop can overshoot this by its last piece, hence the cut at the end.
    constexpr std::size_t kLimit = 2047;
    std::string wrapped;
    while (!text.empty() && wrapped.size() < kLimit) {
        const std::size_t length = FittingLength(text, width, widthOf);
        wrapped += text.substr(0, length);
        text.remove_prefix(length);
        if (!text.empty())
            wrapped += '\n';
    }
    return CutText(wrapped, kLimit);
}
