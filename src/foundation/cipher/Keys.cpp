#include "foundation/cipher/Keys.h"

#include "foundation/ini/IniImage.h"
#include "platform/Text.h"

#include <charconv>

namespace {

constexpr std::pair<const char*, CipherKey CipherKeys::*> kKeySettings[] = {
    {"DirectoryKey", &CipherKeys::directory},
    {"TextKey", &CipherKeys::text},
    {"FileKey", &CipherKeys::file},
    {"LongFrameKey", &CipherKeys::longFrame},
    {"ShortFrameKey", &CipherKeys::shortFrame},
};

constexpr std::pair<const char*, std::uint8_t CipherKeys::*> kWindowSettings[] = {
    {"IdWindow", &CipherKeys::idWindow},
    {"OffsetWindow", &CipherKeys::offsetWindow},
    {"LengthWindow", &CipherKeys::lengthWindow},
};

bool ParseByte(std::string_view digits, int base, std::uint8_t& value)
{
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    return error == std::errc() && stop == end;
}

bool ParseSetting(std::string_view digits, CipherKey& key)
{
    bool valid = digits.size() == 2 * key.size();
    for (std::size_t i = 0; valid && i < key.size(); ++i)
        valid = ParseByte(digits.substr(2 * i, 2), 16, key[i]);
    return valid;
}

bool ParseSetting(std::string_view digits, std::uint8_t& window)
{
    return ParseByte(digits, 10, window) && window < 255;
}

} // namespace

std::vector<std::string> ReadKeys(const IniImage& configuration, CipherKeys& keys)
{
    std::vector<std::string> invalid;
    const auto read = [&](const char* name, auto& setting) {
        const auto value = configuration.Find(kKeysSection, name);
        if (!value || TrimText(value->text).empty())
            return;
        if (auto parsed = setting; ParseSetting(TrimText(value->text), parsed))
            setting = parsed;
        else
            invalid.emplace_back(name);
    };
    for (const auto& [name, member] : kKeySettings)
        read(name, keys.*member);
    for (const auto& [name, member] : kWindowSettings)
        read(name, keys.*member);
    return invalid;
}

std::vector<std::pair<std::string, std::string>> KeySettings(const CipherKeys& keys)
{
    std::vector<std::pair<std::string, std::string>> settings;
    for (const auto& [name, member] : kKeySettings) {
        std::string digits;
        for (const std::uint8_t byte : keys.*member)
            digits += Format("%02X", byte);
        settings.emplace_back(name, digits);
    }
    for (const auto& [name, member] : kWindowSettings)
        settings.emplace_back(name, std::to_string(keys.*member));
    return settings;
}
