/*
 * Reads lines of the form "name = text" into a map once, in the language the front end is set to,
 * and fills in the arguments at each lookup.
 */
#include "tools/vehicle/Phrases.h"

#include <windows.h>

#include <cstdio>
#include <fstream>

namespace {

constexpr UINT kRussian = 3;

// Replaces the next mark and moves from behind the inserted text, so that text is never searched
// itself. Without a further mark, from becomes npos, which ends the caller's loop.
void Replace(std::string& text, std::size_t& from, std::string_view mark, std::string_view with)
{
    from = text.find(mark, from);
    if (from != std::string::npos) {
        text.replace(from, mark.size(), with);
        from += with.size();
    }
}

} // namespace

Phrases::Phrases(const std::filesystem::path& folder)
{
    const auto profile = (folder / "../../../../Config/Config.ini").lexically_normal();
    const bool russian = GetPrivateProfileIntW(L"Settings", L"Language", 0, profile.c_str()) == kRussian;

    constexpr std::string_view kJoiner = " = ";
    std::ifstream file(folder / (russian ? "Phrases_RU.txt" : "Phrases_EN.txt"));
    for (std::string line; std::getline(file, line);) {
        // The first joiner splits the line, so the text may contain " = " itself. If a name occurs
        // twice, the later line wins.
        const std::size_t joiner = line.find(kJoiner);
        if (joiner == std::string::npos)
            continue;
        std::string text = line.substr(joiner + kJoiner.size());
        for (std::size_t at = 0; at != std::string::npos;)
            Replace(text, at, "\\n", "\n");
        m_texts[line.substr(0, joiner)] = text;
    }
}

std::string Phrases::operator()(const std::string& name, const std::vector<std::string>& arguments) const
{
    const auto found = m_texts.find(name);
    // An unknown name is shown as it stands. Marks without an argument stay, and surplus arguments
    // are ignored.
    std::string text = found == m_texts.end() ? name : found->second;
    std::size_t at = 0;
    for (const std::string& argument : arguments)
        Replace(text, at, "{}", argument);
    return text;
}

std::string Decimal(double value, int places)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}
