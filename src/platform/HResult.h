// Windows result codes, for code that also builds without windows.h.
#pragma once

#include <cstdint>

using HResult = std::int32_t;

namespace hr {

constexpr HResult FromWin32(std::uint32_t error)
{
    return error == 0 ? 0 : static_cast<HResult>(0x80070000 | (error & 0xFFFF));
}

constexpr bool Failed(HResult result)
{
    return result < 0;
}

constexpr HResult Ok = 0;
constexpr HResult Fail = static_cast<HResult>(0x80004005);
constexpr HResult Unexpected = static_cast<HResult>(0x8000FFFF);
constexpr HResult FileNotFound = FromWin32(2);
constexpr HResult InvalidData = FromWin32(13);
constexpr HResult NotSupported = FromWin32(50);
constexpr HResult InvalidArg = FromWin32(87);
constexpr HResult OpenFailed = FromWin32(110);
constexpr HResult AlreadyExists = FromWin32(183);
constexpr HResult NoMoreItems = FromWin32(259);

} // namespace hr
