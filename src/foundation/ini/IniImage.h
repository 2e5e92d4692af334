// The text of an INI file under our own grammar, which is not that of the system's profile calls: names
// compare exactly, ";" and "]" end a value, and a section ends at an empty or indented line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class IniImage
{
public:
    struct Value
    {
        std::string text;
        bool terminated = true; // false when the file ends inside it
    };

    explicit IniImage(std::string text) : m_text(std::move(text)) {}

    const std::string& Text() const { return m_text; }
    std::optional<Value> Find(std::string_view section, std::string_view key) const;

    // A value that is empty or begins with a blank counts as missing.
    int GetInt(std::string_view section, std::string_view key, int fallback) const;
    std::string GetString(std::string_view section, std::string_view key, std::string_view fallback) const;

    // Adds the key and the section when they are missing. The value is not escaped.
    void SetString(std::string_view section, std::string_view key, std::string_view value);

private:
    std::size_t IniNextLine(std::size_t offset) const;
    Value IniReadToken(std::size_t offset) const;
    std::size_t IniFindSection(std::string_view name) const;
    std::size_t IniSectionEnd(std::size_t body, std::string_view endMarks) const;
    std::size_t IniFindKey(std::size_t body, std::size_t end, std::string_view key) const;

    std::string m_text;
};
