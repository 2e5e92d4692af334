// The TCP connection to the upgrade server, and frames on it.
#pragma once

#include "platform/HResult.h"
#include "platform/Socket.h"

constexpr Socket::Timeout kSendTimeout = std::chrono::seconds(60);
constexpr Socket::Timeout kReplyTimeout = std::chrono::seconds(120);
constexpr Socket::Timeout kLongReplyTimeout = std::chrono::seconds(360); // the server packs files meanwhile

// To "UPGIP" or "UPGDNS" of the settings, else to the built-in server. A stop request ends every later wait too.
HResult ConnectUpgradeServer(Socket& socket, const std::stop_token& stop = {});
HResult CloseUpgradeServer(Socket& socket);
// A new connection in place of the given one, with the long time-out.
bool ReconnectUpgradeServer(Socket& socket, const std::stop_token& stop = {});

// Gathers a reply until the frame is whole, the server closes or a short silence follows; the rest stays zero.
// Gives the number of bytes, or nothing when the connection failed or no reply began in time.
std::optional<std::size_t> ReceiveFrame(Socket& socket, MutableBytes frame);
// Sends the frame and receives the reply in its place.
bool ExchangeFrame(Socket& socket, MutableBytes frame);
// The number of bytes received, 0 when the receive failed or brought nothing. After a reply the connection is
// closed.
std::size_t ReceivePacketEx(Socket& socket, MutableBytes frame);
