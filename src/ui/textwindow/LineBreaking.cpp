#include "ui/textwindow/LineBreaking.h"

#include "platform/Unicode.h"

#include <algorithm>

namespace {

using namespace std::string_view_literals;

// A pair comes before its first half.
constexpr std::string_view kBreaks[] = {"\r\n", "\\r\\n", "\n", "\r", "\\n", "\\r", "\0"sv};

bool IsAmong(std::wstring_view set, wchar_t c)
{
    return set.find(c) != std::wstring_view::npos;
}

// clang-format off
bool IsBlank(wchar_t c) { return IsAmong(L" \t\v\f", c); }
bool CannotStartLine(wchar_t c) { return IsAmong(L"、，。：；？‘“”！（）《》,.:;?'\"!(){}<>[]+-*/~@#$%^&", c); }
bool IsOpeningBracket(wchar_t c) { return IsAmong(L"({<[", c); }
bool IsAsciiClosingBracket(wchar_t c) { return IsAmong(L")}>]", c); }
bool IsClosingBracket(wchar_t c) { return IsAmong(L"）》", c) || IsAsciiClosingBracket(c); }
// clang-format on

// Both rules get a line up to and including the character that overflows it, and say where the next begins.

std::size_t BreakAtBlank(std::wstring_view line)
{
    const auto blank = std::find_if(line.rbegin(), line.rend(), IsBlank);
    return blank == line.rend() ? line.size() - 1 : line.rend() - blank;
}

std::size_t BreakByPunctuation(std::wstring_view line, const BreakRules& rules)
{
    const std::size_t overflow = line.size() - 1;
    if (overflow < 2)
        return overflow;

    const int fullWidth = rules.measure(L'一');
    const auto isFull = [&](wchar_t c) { return c > 0x7F && rules.measure(c) == fullWidth; };
    // Goes back over a word, and over the marks that must not start a line. A word of line length is cut.
    const auto walkBack = [&](std::size_t at, bool overMarks, bool (*endsWord)(wchar_t)) {
        while (at > 0 && (isFull(line[at]) ? overMarks && CannotStartLine(line[at]) : !endsWord(line[at])))
            --at;
        return at == 0 ? overflow - 1 : at + endsWord(line[at]);
    };

    const wchar_t last = line[overflow];
    const wchar_t before = line[overflow - 1];
    if (CannotStartLine(last)) {
        const bool standsApart = IsBlank(before) || (!IsClosingBracket(last) && IsClosingBracket(before));
        return standsApart ? overflow : walkBack(overflow - 1, true, IsBlank);
    }
    if (!isFull(last) && !IsBlank(last))
        return walkBack(overflow - 1, true,
                        [](wchar_t c) { return IsBlank(c) || IsAsciiClosingBracket(c) || c == L'-'; });
    return IsOpeningBracket(before) ? walkBack(overflow - 2, false, IsBlank) : overflow;
}

std::size_t FirstLineLength(std::wstring_view text, const BreakRules& rules)
{
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        width += rules.measure(text[i]);
        if (width >= rules.width) {
            const std::wstring_view line = text.substr(0, i + 1);
            return std::max<std::size_t>(1, rules.chinese ? BreakByPunctuation(line, rules) : BreakAtBlank(line));
        }
    }
    return text.size();
}

} // namespace

std::vector<std::string> SplitAtBreaks(std::string_view text)
{
    std::vector<std::string> lines(1);
    while (!text.empty()) {
        const auto* const found = std::ranges::find_if(kBreaks, [&](auto mark) { return text.starts_with(mark); });
        const std::size_t length = found == std::end(kBreaks) ? CharLength(text, 0) : found->size();
        if (found == std::end(kBreaks))
            lines.back() += text.substr(0, length);
        else
            lines.emplace_back();
        text.remove_prefix(length);
    }
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

std::vector<std::string> BreakTextLines(std::string_view text, const BreakRules& rules)
{
    std::string page = ReplaceText(text, "\t", " ");
    if (rules.joinLines) {
        const std::string_view joint = rules.chinese ? "" : " ";
        page = ReplaceText(ReplaceText(page, "\r", joint), "\n", joint);
    }

    std::vector<std::string> lines;
    for (const std::string& paragraph : SplitAtBreaks(page)) {
        const std::wstring wide = ToWide(paragraph);
        for (std::wstring_view rest = wide; !rest.empty();) {
            if (IsBlank(rest.front())) {
                rest.remove_prefix(1);
                continue;
            }
            const std::size_t length = FirstLineLength(rest, rules);
            lines.push_back(ToText(rest.substr(0, length)));
            rest.remove_prefix(length);
        }
    }
    return lines;
}

bool IsFullOpeningBracket(wchar_t c)
{
    return IsAmong(L"（《", c) || IsOpeningBracket(c);
}
