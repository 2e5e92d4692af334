#include "app/BuildDate.h"

#include "platform/Text.h"

#include <algorithm>

namespace {

constexpr std::string_view g_strBuildDate = __DATE__;
constexpr std::uint32_t g_nBuildVersion = 1;

std::string TrimmedFrom(std::string_view text, std::size_t offset)
{
    return TrimText(text.substr(std::min(offset, text.size())));
}

} // namespace

std::uint32_t ParseBuildDate(std::string_view date)
{
    static constexpr std::string_view kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const std::string upper = UpperCase(date);
    const auto found = std::ranges::find_if(kMonths, [&](auto name) { return upper.find(name) != upper.npos; });
    const std::string fromDay = TrimmedFrom(date, 3);

    const auto month = static_cast<std::uint32_t>(found - kMonths + 1);
    const auto day = static_cast<std::uint32_t>(ParseInt(fromDay));
    const auto year = static_cast<std::uint32_t>(ParseInt(TrimmedFrom(fromDay, 2)));
    return (month * 100 | day | year * 1000) << 16 | g_nBuildVersion;
}

std::uint32_t GetBuildVersion()
{
    return ParseBuildDate(g_strBuildDate);
}
