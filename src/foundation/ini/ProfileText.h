// The text of an INI file as the system's profile calls understand it: names match in any case, and a value is
// read without the blanks or the pair of quotes around it. What is not changed stays byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

constexpr std::size_t kProfileValueLimit = 259; // what is read of a value, unless a reader says otherwise

class ProfileSection
{
public:
    explicit ProfileSection(std::string_view body, std::size_t valueLimit = kProfileValueLimit);

    std::string GetString(std::string_view key) const; // empty when missing
    int GetCount(std::string_view key) const;          // 0 when missing or negative
    // The values of "<prefix>0", "<prefix>1" and so on below the count, in order and without the missing ones.
    std::vector<std::string> GetList(std::string_view prefix, std::string_view countKey) const;

private:
    std::unordered_map<std::string, std::string> m_values; // by upper-case key
};

class ProfileText
{
public:
    struct Entry
    {
        std::string key;
        std::string value; // its line breaks are stored as blanks
    };

    explicit ProfileText(std::string text = {}) : m_text(std::move(text)) {}

    const std::string& Text() const { return m_text; }
    ProfileSection Section(std::string_view name, std::size_t valueLimit = kProfileValueLimit) const;

    // A key that exists keeps its place; a new one ends its section, and a new section ends the file.
    void Set(std::string_view section, const std::vector<Entry>& entries);
    void Clear(std::string_view section); // of its keys

private:
    struct Body
    {
        std::size_t start;
        std::size_t length;
    };

    std::optional<Body> FindBody(std::string_view section) const;

    std::string m_text;
};
