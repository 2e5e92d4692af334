// The day the program was built, as a number.
#pragma once

#include <cstdint>
#include <string_view>

// A date such as "Aug 27 2010", packed into the upper half of the result.
std::uint32_t ParseBuildDate(std::string_view date);
std::uint32_t GetBuildVersion();
