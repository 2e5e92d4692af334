/*
 * Decides whether a name or a relative path from outside may be used on disk. A path is split into
 * its names, and one bad name rejects the whole path.
 */
#include "foundation/paths/SafeName.h"

#include "platform/Text.h"

#include <algorithm>

namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsDeviceName(std::string_view name)
{
    constexpr std::string_view kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"};
    // Windows finds a device behind an extension too, so "nul.txt" is judged by its stem "NUL".
    const std::string stem = UpperCase(TrimText(name.substr(0, name.find('.'))));
    const bool isPort = stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
                        std::string_view("0123456789\xB9\xB2\xB3").find(stem[3]) != npos; // also superscripts
    return isPort || std::ranges::count(kDevices, stem) > 0;
}

} // namespace

bool IsSafeFileName(std::string_view name)
{
    const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; };
    // An empty name has no character other than dots and blanks either, so it fails here, as ".."
    // does.
    return name.find_first_not_of(". ") != npos && FindAnyOf(name, "\\/:*?\"<>|") == npos &&
           std::ranges::none_of(name, isControl) && !IsDeviceName(name);
}

bool IsSafeRelativePath(std::string_view path)
{
    // "a/./b/" becomes "a", ".", "b" and an empty last name. The last one and the "." are dropped,
    // and "a" and "b" are checked. An empty name at the front or in the middle stays and fails,
    // which rules out a path that starts at the root.
    std::vector<std::string> names = SplitText(ReplaceText(path, "/", "\\"), "\\");
    if (names.back().empty())
        names.pop_back();
    std::erase(names, ".");
    return !names.empty() && std::ranges::all_of(names, IsSafeFileName);
}
