// The version of the program and its data.
#pragma once

#include <compare>
#include <cstdint>

struct Version
{
    std::uint32_t major = 0;
    std::uint32_t minor = 0;

    auto operator<=>(const Version&) const = default;
};
