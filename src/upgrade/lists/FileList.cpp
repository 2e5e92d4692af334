#include "upgrade/lists/FileList.h"

#include "platform/Text.h"

#include <cstdlib>
#include <numeric>

namespace {

constexpr int kFirstLineBit = 3;
constexpr char kEndOfText = 0x1A;

// A line end counts as one line feed, however it is stored.
char CheckByte(std::string_view body)
{
    const std::string text = ReplaceText(body, "\r\n", "\n");
    return static_cast<char>(std::accumulate(text.begin(), text.end(), 0u));
}

std::optional<std::vector<std::string>> CheckedLines(char checkByte, std::string_view body)
{
    body = body.substr(0, body.find(kEndOfText));
    if (CheckByte(body) != checkByte)
        return std::nullopt;
    return SplitLines(body);
}

std::string_view DayAndHour(std::string_view date)
{
    const std::size_t end = date.find("...");
    return date.substr(0, end == date.npos ? 0 : end);
}

std::optional<long long> SecondOfHour(std::string_view date)
{
    const std::size_t mark = date.find("__");
    if (mark == date.npos)
        return std::nullopt;
    return ParseInt(date.substr(mark + 2));
}

std::uint8_t BitMask(std::size_t bit)
{
    return 0x80 >> bit % 8;
}

} // namespace

std::optional<std::vector<std::string>> ParseFileList(std::string_view content)
{
    // A writer in text mode turns a check byte that is a line feed into two bytes, over the line end's first.
    if (constexpr std::string_view kTranslated = "\r\n\n"; content.starts_with(kTranslated)) {
        if (auto lines = CheckedLines('\n', content.substr(kTranslated.size())))
            return lines;
    }
    // The check byte may be any byte, so the search for the line end starts behind it.
    const std::size_t lineEnd = content.find('\n', 1);
    if (lineEnd == content.npos)
        return std::nullopt;
    return CheckedLines(content[0], content.substr(lineEnd + 1));
}

std::string ComposeFileList(const std::vector<std::string>& lines)
{
    std::string body;
    for (const std::string& line : lines)
        body += line + "\r\n";
    return CheckByte(body) + ("\r\n" + body);
}

ListLine ParseListLine(std::string_view line)
{
    const std::size_t comma = line.find(',');
    ListLine parts{.path = std::string(line.substr(0, comma))};
    if (comma != line.npos && IsNotExeName(parts.path))
        parts.date = line.substr(comma + 1);
    return parts;
}

bool IsNotExeName(std::string_view name)
{
    return name == ".exe" || !name.ends_with(".exe");
}

bool IsSkippedListName(std::string_view name)
{
    return name == "." || name == ".." || name == "list.txt" || name == "Thumbs.db";
}

bool CompareFileDate(std::string_view installed, std::string_view listed)
{
    constexpr int kToleratedSeconds = 3;
    if (installed == listed)
        return true;
    const auto first = SecondOfHour(installed);
    const auto second = SecondOfHour(listed);
    return DayAndHour(installed) == DayAndHour(listed) && first && second &&
           std::abs(*first - *second) <= kToleratedSeconds;
}

void SetMapBit(MutableBytes map, int line, bool value)
{
    if (const std::size_t bit = line + kFirstLineBit; bit / 8 < map.size())
        map[bit / 8] = value ? map[bit / 8] | BitMask(bit) : map[bit / 8] & ~BitMask(bit);
}

bool GetMapBit(Bytes map, int line)
{
    const std::size_t bit = line + kFirstLineBit;
    return bit / 8 < map.size() && (map[bit / 8] & BitMask(bit));
}

void FillFileMap(const std::vector<std::string>& lines, const std::function<bool(const ListLine&)>& isCurrent,
                 MutableBytes map)
{
    const std::ptrdiff_t room = std::ssize(map) * 8 - kFirstLineBit;
    SetMapBit(map, kMapIsWhole, std::ssize(lines) < room);
    for (int line = 0; line < std::min(std::ssize(lines), room); ++line)
        SetMapBit(map, line, isCurrent(ParseListLine(lines[line])));
}
