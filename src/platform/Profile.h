// The system's private-profile calls on one file, for settings: values are the file's own bytes as long as the
// system's code page reads them, which it does for ASCII. A file of texts in a language's code page is read as
// bytes instead, since a Chinese Windows would lose the letters of a 1252 or 1251 file.
#pragma once

#include "platform/File.h"

#include <string>
#include <string_view>

class Profile
{
public:
    explicit Profile(Path path) : m_path(std::move(path)) {}

    int GetInt(std::string_view section, std::string_view key, int fallback) const;
    std::string GetString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    bool SetInt(std::string_view section, std::string_view key, int value) const;
    bool SetString(std::string_view section, std::string_view key, std::string_view value) const;
    // A text in the text code page, which the file holds in the system's, as any other program reads it there. A
    // character that the system's code page lacks is written as "?".
    std::string GetText(std::string_view section, std::string_view key) const;
    bool SetText(std::string_view section, std::string_view key, std::string_view text) const;

private:
    std::wstring GetWide(std::string_view section, std::string_view key, std::string_view fallback) const;
    bool SetWide(std::string_view section, std::string_view key, std::wstring_view value) const;

    Path m_path;
};
