#include "upgrade/server/Connection.h"

#include "foundation/paths/ProgramPaths.h"
#include "platform/Text.h"
#include "upgrade/ServerAddresses.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kServerPort = 8069;
constexpr Socket::Timeout kSilence = std::chrono::seconds(2);

std::optional<std::uint32_t> FindServerAddress()
{
    const auto setting = [](const char* key) { return TrimText(AppProfile().GetString(kSettings, key)); };
    if (const std::string dotted = setting("UPGIP"); !dotted.empty())
        return ParseAddress(dotted);

    const std::string name = setting("UPGDNS");
    const std::optional<std::uint32_t> resolved = ResolveHost(name.empty() ? kServerHost : name);
    return resolved ? resolved : ParseAddress(kServerAddress);
}

} // namespace

HResult ConnectUpgradeServer(Socket& socket, const std::stop_token& stop)
{
    socket = Socket(Socket::Kind::Stream, stop);
    socket.SetTimeouts(kSendTimeout, kReplyTimeout);
    const std::optional<std::uint32_t> address = FindServerAddress();
    if (address && socket.Bind({}) && socket.Connect({*address, kServerPort}))
        return hr::Ok;
    socket.Close();
    return hr::Fail;
}

HResult CloseUpgradeServer(Socket& socket)
{
    if (!socket)
        return hr::InvalidArg;
    socket.Close();
    return hr::Ok;
}

bool ReconnectUpgradeServer(Socket& socket, const std::stop_token& stop)
{
    if (hr::Failed(ConnectUpgradeServer(socket, stop)))
        return false;
    socket.SetTimeouts(kSendTimeout, kLongReplyTimeout);
    return true;
}

std::optional<std::size_t> ReceiveFrame(Socket& socket, MutableBytes frame)
{
    std::ranges::fill(frame, 0);
    std::optional<std::size_t> piece = socket.Receive(frame);
    if (!piece)
        return std::nullopt;

    std::size_t size = 0;
    while (piece.value_or(0) > 0 && (size += *piece) < frame.size())
        piece = socket.Receive(frame.subspan(size), kSilence);
    return size;
}

bool ExchangeFrame(Socket& socket, MutableBytes frame)
{
    return socket.Send(frame) && ReceiveFrame(socket, frame).has_value();
}

std::size_t ReceivePacketEx(Socket& socket, MutableBytes frame)
{
    const std::size_t size = ReceiveFrame(socket, frame).value_or(0);
    if (size > 0)
        socket.Close();
    return size;
}
