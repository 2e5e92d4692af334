// What the server's replies mean.
#pragma once

#include "platform/HResult.h"
#include "upgrade/server/Frames.h"

#include <optional>

namespace hr {

constexpr HResult ReadFault = FromWin32(30); // the box does not tell its identity
constexpr HResult NoNetwork = FromWin32(1222);
constexpr HResult NetworkUnreachable = FromWin32(1231); // a send, a receive or a download failed
constexpr HResult NotAuthenticated = FromWin32(1244);

} // namespace hr

// The failure that one of the words "na", "reg", "over" and "no" stands for; hr::Ok for any other text.
HResult MapReplyWord(std::string_view text);

// Checks and deciphers the reply to an upgrade query, and maps its word.
HResult ParseHardUpgradeReply(PACKET_EX_MOTOR& frame);

// "2.13" or "0213"; each number keeps its low eight bits.
std::optional<Version> ParseVersionText(std::string_view text);

// The reply to the query for one package.
struct PackageReply
{
    std::string url;
    std::optional<int> nextLine; // none when the packages have ended; the URL then means nothing
};

// Nothing when either text runs to the end of the result without its zero: the reply is broken.
std::optional<PackageReply> ParsePackageReply(const PACKET_EX_MOTOR& frame, std::size_t textOffset);
