#include "platform/Text.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr unsigned kShiftJis = 932, kGbk = 936, kKorean = 949, kBig5 = 950, kUtf8 = 65001;

std::atomic<unsigned> g_textCodePage = 0;

bool IsLeadByte(unsigned codePage, unsigned char byte)
{
    if (codePage == kShiftJis)
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    return (codePage == kGbk || codePage == kKorean || codePage == kBig5) && byte >= 0x81 && byte <= 0xFE;
}

} // namespace

unsigned TextCodePage()
{
    return g_textCodePage;
}

void SetTextCodePage(unsigned codePage)
{
    g_textCodePage = codePage;
}

std::size_t CharLength(std::string_view text, std::size_t offset, unsigned codePage)
{
    if (offset >= text.size())
        return 0;
    const auto byteAt = [&](std::size_t i) -> unsigned char { return i < text.size() ? text[i] : 0; };
    if (byteAt(offset) < 0x80)
        return 1;

    if (codePage == kUtf8) {
        std::size_t length = 1;
        while (length < 4 && (byteAt(offset + length) & 0xC0) == 0x80)
            ++length;
        return length;
    }
    // No second byte is below 0x40, so a stray lead byte cannot swallow a line end.
    return IsLeadByte(codePage, byteAt(offset)) && byteAt(offset + 1) >= 0x40 ? 2 : 1;
}

std::string CutText(std::string_view text, std::size_t maxBytes, unsigned codePage)
{
    if (text.size() <= maxBytes)
        return std::string(text);
    std::size_t end = 0;
    while (end + CharLength(text, end, codePage) <= maxBytes)
        end += CharLength(text, end, codePage);
    return std::string(text.substr(0, end));
}

std::string PadText(std::string_view text, std::size_t bytes)
{
    std::string padded = CutText(text, bytes);
    padded.resize(bytes, ' ');
    return padded;
}

std::size_t FindText(std::string_view text, std::string_view wanted, std::size_t from)
{
    for (std::size_t i = from; i < text.size(); i += CharLength(text, i)) {
        if (text.substr(i).starts_with(wanted))
            return i;
    }
    return npos;
}

std::size_t FindAnyOf(std::string_view text, std::string_view asciiChars, std::size_t from)
{
    for (std::size_t i = from; i < text.size(); i += CharLength(text, i)) {
        if (asciiChars.find(text[i]) != npos)
            return i;
    }
    return npos;
}

std::size_t FindLastOf(std::string_view text, std::string_view asciiChars)
{
    std::size_t last = npos;
    for (std::size_t i = FindAnyOf(text, asciiChars); i != npos; i = FindAnyOf(text, asciiChars, i + 1))
        last = i;
    return last;
}

int FindCharPos(std::string_view text, char asciiChar)
{
    const std::size_t found = FindAnyOf(text, {&asciiChar, 1});
    return found == npos ? -1 : static_cast<int>(found) + 1;
}

std::vector<std::string> SplitText(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (!separator.empty()) {
        const std::size_t end = FindText(text, separator, start);
        if (end == npos)
            break;
        pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines = SplitText(text, "\n");
    if (lines.back().empty())
        lines.pop_back();
    for (std::string& line : lines) {
        if (line.ends_with('\r'))
            line.pop_back();
    }
    return lines;
}

std::string ReplaceText(std::string_view text, std::string_view from, std::string_view to)
{
    const std::vector<std::string> pieces = SplitText(text, from);
    std::string result = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i)
        result.append(to).append(pieces[i]);
    return result;
}

std::string TrimText(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
        if (text[i] >= 'a' && text[i] <= 'z')
            upper[i] = static_cast<char>(text[i] - 'a' + 'A');
    }
    return upper;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && UpperCase(a) == UpperCase(b);
}

int ParseInt(std::string_view text)
{
    const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

double ParseDouble(std::string_view text)
{
    // strtod would also take "nan", "inf" and hexadecimal, which a value text never means.
    const std::string number(text.substr(0, text.find_first_not_of(" \t\n\v\f\r+-.0123456789eE")));
    return std::strtod(number.c_str(), nullptr);
}

std::string Format(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = FormatV(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatV(const char* format, std::va_list arguments)
{
    std::va_list measured;
    va_copy(measured, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, measured), 0), '\0');
    va_end(measured);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}
