#include "foundation/ini/IniFile.h"

#include "foundation/ini/IniImage.h"

#include <mutex>

namespace {

// Keeps two changes from losing one another, and a file from being open while it is replaced.
std::mutex g_iniLock;

IniImage IniLoadFile(const Path& path)
{
    const std::lock_guard lock(g_iniLock);
    return IniImage(ReadWholeFile(path).value_or(""));
}

} // namespace

int IniGetInt(std::string_view section, std::string_view key, int fallback, const Path& path)
{
    return IniLoadFile(path).GetInt(section, key, fallback);
}

std::string IniGetString(std::string_view section, std::string_view key, std::string_view fallback, const Path& path)
{
    return IniLoadFile(path).GetString(section, key, fallback);
}

bool IniSetString(std::string_view section, std::string_view key, std::string_view value, const Path& path)
{
    const std::lock_guard lock(g_iniLock);
    const auto content = ReadWholeFile(path);
    if (!content && !IsMissing(path))
        return false;

    IniImage image(content.value_or(""));
    image.SetString(section, key, value);
    return WriteWholeFile(path, image.Text());
}

bool IniSetInt(std::string_view section, std::string_view key, int value, const Path& path)
{
    return IniSetString(section, key, std::to_string(value), path);
}
