#include "upgrade/server/Queries.h"

#include "platform/Download.h"
#include "upgrade/InstalledVersion.h"
#include "upgrade/server/UpgradeRequest.h"

PACKET_EX_MOTOR BuildLoginFrame(FrameType type, const UpgradeLogin& login, Version version)
{
    return BuildPacketEx(type, {.hwid = login.identity,
                                .verifyCode = login.userName,
                                .version = version,
                                .extData = login.extData,
                                .password = login.password});
}

QueryReply QueryHardUpgrade(FrameType type, Socket& socket, const UpgradeLogin& login)
{
    if (!socket)
        return {hr::InvalidArg};
    if (!IsUpgradeQuery(type) && type != FrameType::MotorQuery)
        return {hr::Unexpected};

    PACKET_EX_MOTOR frame = BuildLoginFrame(type, login, IsUpgradeQuery(type) ? GetInstalledVersion() : Version{});
    CUpgradeRequest(frame).SetQuery();
    EncipherPacketExFields(frame);
    socket.SetTimeouts(kSendTimeout, kReplyTimeout);
    if (!ExchangeFrame(socket, frame))
        return {hr::NetworkUnreachable};

    if (const HResult result = ParseHardUpgradeReply(frame); hr::Failed(result))
        return {result};
    const std::string text = GetResultText(frame);
    return {text.empty() ? hr::Fail : hr::Ok, text};
}

QueryReply QueryBoxFirmwareUpgrade(Socket& socket, const UpgradeLogin& login)
{
    return QueryHardUpgrade(FrameType::FirmwareQuery, socket, login);
}

QueryReply QuerySoftwareUpgradeAlt(Socket& socket, const UpgradeLogin& login)
{
    return QueryHardUpgrade(FrameType::ListRouteQuery, socket, login);
}

QueryReply QueryMotorUpgrade(Socket& socket, const UpgradeLogin& login)
{
    if (!socket)
        return {hr::InvalidArg};

    PACKET_EX_MOTOR frame = BuildLoginFrame(FrameType::MotorQuery, login, {});
    EncipherPacketExFields(frame);
    socket.SetTimeouts(kSendTimeout, kLongReplyTimeout);
    if (!ExchangeFrame(socket, frame) || !HasMagic(frame) || GetType(frame) != FrameType::MotorQuery)
        return {hr::Fail};

    const std::string text = GetResultText(frame);
    if (text.empty() || hr::Failed(MapReplyWord(text)))
        return {hr::Fail};
    return {hr::Ok, text};
}

VersionReply DIVeridPcSWUpgQuery(const std::stop_token& stop)
{
    if (!IsInternetConnected())
        return {hr::NoNetwork};

    // Every field is empty when the frame is built, which makes its check byte 0.
    PACKET_EX_MOTOR frame = BuildPacketEx(FrameType::VersionQuery, {});
    CUpgradeRequest(frame).WriteEditionTag();
    EncipherPacketExFields(frame);
    Socket socket;
    if (hr::Failed(ConnectUpgradeServer(socket, stop)) || !ExchangeFrame(socket, frame))
        return {hr::NetworkUnreachable};

    const std::optional<Version> newest = ParseVersionText(GetResultText(frame));
    return newest ? VersionReply{hr::Ok, *newest} : VersionReply{hr::Unexpected};
}

QueryReply QueryPcVersion(Socket& socket)
{
    if (!socket)
        return {hr::InvalidArg};

    PACKET_EX_MOTOR frame = BuildPacketEx(FrameType::VersionQuery, {.version = GetInstalledVersion()});
    socket.SetTimeouts(kSendTimeout, kReplyTimeout);
    if (!ExchangeFrame(socket, frame))
        return {hr::NetworkUnreachable};
    return HasMagic(frame) ? QueryReply{hr::Ok, GetResultText(frame)} : QueryReply{hr::Fail};
}

HResult SendUpgradeNotice(FrameType type, Socket& socket, const UpgradeLogin& login)
{
    constexpr Version kNoticeVersion{22, 0};
    if (!socket)
        return hr::InvalidArg;
    if (type != FrameType::ProgramNotice && type != FrameType::FirmwareNotice && type != FrameType::ListRouteNotice)
        return hr::Unexpected;

    PACKET_EX_MOTOR frame = BuildLoginFrame(type, login, kNoticeVersion);
    EncipherPacketExFields(frame);
    socket.SetTimeouts(kSendTimeout, kReplyTimeout);
    return socket.Send(frame) ? hr::Ok : hr::Fail;
}
