// The system's private-profile calls on one file. Values are the file's own bytes.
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
