#include "upgrade/server/ShortQueries.h"

#include "box/BoxServices.h"
#include "platform/Text.h"
#include "upgrade/InstalledVersion.h"

namespace {

constexpr Version kBoxVersion{1, 0};

HResult Send(FrameType type, Version version, Socket& socket, std::string_view verifyCode)
{
    if (!socket)
        return hr::InvalidArg;
    const std::optional<std::string> identity = GetHardWareID();
    if (!identity)
        return hr::Fail;

    PACKET_BASIC frame = BuildPacket(type, {.hwid = *identity, .verifyCode = verifyCode, .version = version});
    EncipherPacketFields(frame);
    return socket.Send(frame) ? hr::Ok : hr::Fail;
}

QueryReply Query(FrameType type, Version version, Socket& socket, std::string_view verifyCode)
{
    if (const HResult sent = Send(type, version, socket, verifyCode); hr::Failed(sent))
        return {sent};

    PACKET_BASIC frame;
    if (!ReceiveFrame(socket, frame) || !HasMagic(frame) || GetType(frame) != type)
        return {hr::Fail};
    const std::string text = GetResultText(frame);
    if (text.empty() || EqualsNoCase(text, "no"))
        return {hr::Fail};
    return {hr::Ok, text};
}

} // namespace

QueryReply QueryShortHwUpgrade(Socket& socket, std::string_view verifyCode)
{
    return Query(FrameType::ShortBoxQuery, kBoxVersion, socket, verifyCode);
}

QueryReply QueryShortSwUpgrade(Socket& socket, std::string_view verifyCode)
{
    return Query(FrameType::ShortSoftwareQuery, GetInstalledVersion(), socket, verifyCode);
}

HResult NotifyShortHwUpgrade(Socket& socket, std::string_view verifyCode)
{
    return Send(FrameType::ShortBoxNotice, kBoxVersion, socket, verifyCode);
}

HResult NotifyShortSwUpgrade(Socket& socket, std::string_view verifyCode)
{
    return Send(FrameType::ShortSoftwareNotice, GetInstalledVersion(), socket, verifyCode);
}
