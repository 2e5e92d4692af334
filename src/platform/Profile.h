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

private:
    Path m_path;
};
