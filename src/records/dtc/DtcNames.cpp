/*
 * Turns the texts of the trouble-code library, which are movie names and values of the category
 * file, into ids, names and codes, and parts of an id back into text. CodesOfMovies passes each
 * file name through CodeOfMovie, which leaves the language suffix to StripLanguageSuffix. The
 * functions keep no state, so they can be called in any order.
 */
#include "records/dtc/DtcNames.h"

#include "platform/Text.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::size_t npos = std::string_view::npos;

std::uint32_t ParseHex(std::string_view text)
{
    // Reading stops at the first character that is no hexadecimal digit, so ParseDtcEntry can pass
    // "6010,Name" whole and get 0x6010. A text without digits gives 0.
    return static_cast<std::uint32_t>(std::strtoull(std::string(text).c_str(), nullptr, 16));
}

} // namespace

DtcId PackDtcId(std::string_view category, std::string_view code, bool decimal)
{
    const DtcId upper = ParseHex(category) << 16;
    const std::size_t letter = code.empty() ? npos : std::string_view("PCBU").find(UpperCase(code).front());
    // The letter's place in "PCBU" becomes bits 14 and 15: "C1234" in category "6010" gives 0x4000
    // | 0x1234 below the category, in all 0x60105234.
    if (letter != npos)
        return upper | static_cast<DtcId>(letter << 14) | ParseHex(code.substr(1));
    return upper | (decimal ? static_cast<DtcId>(ParseInt(code)) : ParseHex(code));
}

std::string DtcCategoryText(DtcId id)
{
    return Format("%04X", id >> 16);
}

std::string GetBrandFromDtcId(DtcId id)
{
    constexpr std::pair<DtcId, const char*> kBrands[] = {
        {0x70, "KYMCO"}, {0x80, "PGO"}, {0x90, "SUZUKI"}, {0xA0, "YAMAHA"}};
    const char* brand = "SYM";
    for (const auto& [topByte, name] : kBrands) {
        if (id >> 24 == topByte)
            brand = name;
    }
    return Format("DTCLib\\%s\\", brand);
}

std::optional<DtcEntry> ParseDtcEntry(std::string_view value)
{
    const std::string text = TrimText(value);
    const std::size_t separator = FindAnyOf(text, ",;\"'");
    if (text.empty() || separator == 0)
        return std::nullopt;
    if (separator == npos)
        return DtcEntry{text, ParseHex(text)};

    std::string name = TrimText(text.substr(separator + 1));
    // The two quotes are tested separately, because the opening one may itself have been the
    // separator and be gone already.
    if (name.starts_with('"'))
        name.erase(0, 1);
    if (name.ends_with('"'))
        name.pop_back();
    return DtcEntry{TrimText(name), ParseHex(text)};
}

std::string StripLanguageSuffix(std::string_view name)
{
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    const std::size_t joiner = FindLastOf(name, "_");
    // An underscore and exactly two letters have to end the name: "P0123_EN" is cut to "P0123",
    // "P0123_12" stays.
    const bool hasSuffix = joiner != npos && joiner + 3 == name.size() &&
                           UpperCase(name.substr(joiner + 1)).find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == npos;
    return std::string(hasSuffix ? name.substr(0, joiner) : name);
}

std::string CodeOfMovie(std::string_view fileName)
{
    constexpr std::size_t kPrefix = 5; // the category and one separator
    constexpr std::string_view kExtension = ".SWF";
    // A name shorter than the prefix gives an empty code; without the minimum substr would throw.
    std::string_view code = fileName.substr(std::min(kPrefix, fileName.size()));
    if (UpperCase(code).ends_with(kExtension))
        code.remove_suffix(kExtension.size());
    return StripLanguageSuffix(code);
}

std::vector<std::string> CodesOfMovies(const std::vector<std::string>& fileNames)
{
    std::vector<std::string> codes;
    for (const std::string& name : fileNames) {
        const std::string code = CodeOfMovie(name);
        // Only the same code is left out: P0123 listed first does not hide P012.
        const auto isSame = [&](const std::string& listed) { return EqualsNoCase(listed, code); };
        if (!code.empty() && !name.starts_with(kConnectorCategory) && std::ranges::none_of(codes, isSame))
            codes.push_back(code);
    }
    return codes;
}
