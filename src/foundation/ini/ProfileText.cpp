#include "foundation/ini/ProfileText.h"

#include "platform/Text.h"

#include <algorithm>
#include <map>

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// With its line end.
std::string_view LineAt(std::string_view text, std::size_t start)
{
    const std::size_t end = text.find('\n', start);
    return text.substr(start, end == npos ? npos : end + 1 - start);
}

std::optional<std::string> SectionName(std::string_view line)
{
    const std::size_t open = line.find_first_not_of(" \t");
    if (open == npos || line[open] != '[')
        return std::nullopt;
    const std::size_t close = line.rfind(']');
    if (close == npos)
        return std::nullopt;
    return TrimText(line.substr(open + 1, close - open - 1));
}

// In upper case; empty for a line without a key.
std::string KeyOf(std::string_view line)
{
    const std::size_t equals = line.find('=');
    return equals == npos ? "" : UpperCase(TrimText(line.substr(0, equals)));
}

bool IsQuoted(std::string_view value)
{
    return value.size() > 1 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
}

std::string ValueOf(std::string_view line, std::size_t limit)
{
    const std::string value = TrimText(line.substr(line.find('=') + 1));
    return CutText(IsQuoted(value) ? value.substr(1, value.size() - 2) : value, limit);
}

std::string FormatEntry(const ProfileText::Entry& entry)
{
    std::string value = entry.value;
    std::ranges::replace_if(
        value, [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    if (IsQuoted(TrimText(value)))
        value = '"' + TrimText(value) + '"'; // for the reader to take off, instead of the value's own
    return entry.key + "=" + value + std::string(kLineEnd);
}

void EndLastLine(std::string& text)
{
    if (!text.empty() && !text.ends_with('\n'))
        text += kLineEnd;
}

void SetEntry(std::string& body, const ProfileText::Entry& entry)
{
    const std::string key = UpperCase(entry.key);
    std::size_t end = 0; // of the last line that is not blank
    for (std::size_t start = 0; start < body.size();) {
        const std::string_view line = LineAt(body, start);
        if (KeyOf(line) == key) {
            body.replace(start, line.size(), FormatEntry(entry));
            return;
        }
        start += line.size();
        if (line.find_first_not_of(" \t\r\n") != npos)
            end = start;
    }
    body.insert(end, FormatEntry(entry));
}

} // namespace

ProfileSection::ProfileSection(std::string_view body, std::size_t valueLimit)
{
    for (std::size_t start = 0; start < body.size();) {
        const std::string_view line = LineAt(body, start);
        if (std::string key = KeyOf(line); !key.empty())
            m_values.try_emplace(std::move(key), ValueOf(line, valueLimit));
        start += line.size();
    }
}

std::string ProfileSection::GetString(std::string_view key) const
{
    const auto found = m_values.find(UpperCase(key));
    return found == m_values.end() ? "" : found->second;
}

int ProfileSection::GetCount(std::string_view key) const
{
    return std::max(ParseInt(GetString(key)), 0);
}

// Goes by the keys that are there, since a damaged count may be any number.
std::vector<std::string> ProfileSection::GetList(std::string_view prefix, std::string_view countKey) const
{
    const std::string upper = UpperCase(prefix);
    const int count = GetCount(countKey);
    std::map<int, std::string_view> numbered;
    for (const auto& [key, value] : m_values) {
        const int index = key.starts_with(upper) ? ParseInt(key.substr(upper.size())) : -1;
        if (index >= 0 && index < count && key == upper + std::to_string(index))
            numbered[index] = value;
    }

    std::vector<std::string> values;
    for (const auto& [index, value] : numbered)
        values.emplace_back(value);
    return values;
}

std::optional<ProfileText::Body> ProfileText::FindBody(std::string_view section) const
{
    std::optional<Body> body;
    for (std::size_t start = m_text.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0; start < m_text.size();) {
        const std::string_view line = LineAt(m_text, start);
        const std::optional<std::string> name = SectionName(line);
        start += line.size();
        if (body && name)
            break;
        if (body)
            body->length += line.size();
        else if (name && EqualsNoCase(*name, section))
            body = Body{start, 0};
    }
    return body;
}

ProfileSection ProfileText::Section(std::string_view name, std::size_t valueLimit) const
{
    const Body body = FindBody(name).value_or(Body{});
    return ProfileSection(std::string_view(m_text).substr(body.start, body.length), valueLimit);
}

void ProfileText::Set(std::string_view section, const std::vector<Entry>& entries)
{
    EndLastLine(m_text);
    std::optional<Body> body = FindBody(section);
    if (!body) {
        m_text.append("[").append(section).append("]").append(kLineEnd);
        body = Body{m_text.size(), 0};
    }

    std::string lines = m_text.substr(body->start, body->length);
    for (const Entry& entry : entries)
        SetEntry(lines, entry);
    m_text.replace(body->start, body->length, lines);
}

void ProfileText::Clear(std::string_view section)
{
    if (const std::optional<Body> body = FindBody(section))
        m_text.erase(body->start, body->length);
}
