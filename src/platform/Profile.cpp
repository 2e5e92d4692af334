#include "platform/Profile.h"

#include "platform/Unicode.h"

namespace {

// The system reads and writes an 8-bit file in its own code page, so this passes bytes through unchanged.
std::wstring Widen(std::string_view text)
{
    return ToWide(text, CP_ACP);
}

} // namespace

int Profile::GetInt(std::string_view section, std::string_view key, int fallback) const
{
    return static_cast<int>(
        GetPrivateProfileIntW(Widen(section).c_str(), Widen(key).c_str(), fallback, m_path.c_str()));
}

std::string Profile::GetString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    return ToText(GetWide(section, key, fallback), CP_ACP);
}

std::string Profile::GetText(std::string_view section, std::string_view key) const
{
    return ToText(GetWide(section, key, {}));
}

std::wstring Profile::GetWide(std::string_view section, std::string_view key, std::string_view fallback) const
{
    std::wstring value(4096, L'\0');
    value.resize(GetPrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), Widen(fallback).c_str(),
                                          value.data(), static_cast<DWORD>(value.size()), m_path.c_str()));
    return value;
}

bool Profile::SetInt(std::string_view section, std::string_view key, int value) const
{
    return SetString(section, key, std::to_string(value));
}

bool Profile::SetString(std::string_view section, std::string_view key, std::string_view value) const
{
    return SetWide(section, key, Widen(value));
}

bool Profile::SetText(std::string_view section, std::string_view key, std::string_view text) const
{
    return SetWide(section, key, ToWide(text));
}

bool Profile::SetWide(std::string_view section, std::string_view key, std::wstring_view value) const
{
    // A line break in a value would start a key of its own.
    const std::wstring line(value.substr(0, value.find_first_of(L"\r\n")));
    return WritePrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), line.c_str(), m_path.c_str());
}
