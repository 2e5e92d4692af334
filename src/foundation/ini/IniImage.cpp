#include "foundation/ini/IniImage.h"

#include "platform/Text.h"

namespace {

constexpr std::size_t npos = std::string::npos;
constexpr std::string_view kKeyEnds = "\r;=";
constexpr std::string_view kValueEnds = "\n\r;]";

// The first bytes of a line that ends a section. Reading runs on across a header that no empty line
// precedes; writing does not, or it would change the next section or hide a key from the profile calls.
constexpr std::string_view kSectionEnds = "\r \t";
constexpr std::string_view kOwnSectionEnds = "\r \t[";

bool IsMissing(const IniImage::Value& value)
{
    return value.text.empty() || value.text.front() == ' ';
}

} // namespace

std::size_t IniImage::IniNextLine(std::size_t offset) const
{
    const std::size_t lineFeed = m_text.find('\n', offset);
    return lineFeed == npos ? m_text.size() : lineFeed + 1;
}

IniImage::Value IniImage::IniReadToken(std::size_t offset) const
{
    const std::size_t end = FindAnyOf(m_text, kValueEnds, offset);
    return {m_text.substr(offset, end == npos ? npos : end - offset), end != npos};
}

// The offset of the line after the section's header.
std::size_t IniImage::IniFindSection(std::string_view name) const
{
    for (std::size_t line = 0; line < m_text.size(); line = IniNextLine(line)) {
        if (m_text[line] != '[')
            continue;
        if (const Value header = IniReadToken(line + 1); header.terminated && header.text == name)
            return IniNextLine(line);
    }
    return npos;
}

std::size_t IniImage::IniSectionEnd(std::size_t body, std::string_view endMarks) const
{
    std::size_t line = body;
    while (line < m_text.size() && endMarks.find(m_text[line]) == npos)
        line = IniNextLine(line);
    return line;
}

// The offset of the key's value.
std::size_t IniImage::IniFindKey(std::size_t body, std::size_t end, std::string_view key) const
{
    for (std::size_t line = body; line < end; line = IniNextLine(line)) {
        const std::string_view start = std::string_view(m_text).substr(line, key.size() + 1);
        if (start.starts_with(key) && start.find_first_of(kKeyEnds) == key.size())
            return line + start.size();
    }
    return npos;
}

std::optional<IniImage::Value> IniImage::Find(std::string_view section, std::string_view key) const
{
    const std::size_t body = IniFindSection(section);
    const std::size_t value = body == npos ? npos : IniFindKey(body, IniSectionEnd(body, kSectionEnds), key);
    if (value == npos)
        return std::nullopt;
    return IniReadToken(value);
}

int IniImage::GetInt(std::string_view section, std::string_view key, int fallback) const
{
    const auto value = Find(section, key);
    return !value || (value->terminated && IsMissing(*value)) ? fallback : ParseInt(value->text);
}

std::string IniImage::GetString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    const auto value = Find(section, key);
    return !value || !value->terminated || IsMissing(*value) ? std::string(fallback) : value->text;
}

void IniImage::SetString(std::string_view section, std::string_view key, std::string_view value)
{
    if (!m_text.empty() && !m_text.ends_with('\n'))
        m_text += m_text.ends_with('\r') ? "\n" : "\r\n";

    std::size_t body = IniFindSection(section);
    if (body == npos)
        body = m_text.append("\r\n[").append(section).append("]\r\n").size();

    const std::size_t end = IniSectionEnd(body, kOwnSectionEnds);
    if (const std::size_t old = IniFindKey(body, end, key); old != npos)
        m_text.replace(old, IniReadToken(old).text.size(), value);
    else
        m_text.insert(end, std::string(key).append("=").append(value).append("\r\n"));
}
