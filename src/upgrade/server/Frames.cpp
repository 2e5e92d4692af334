#include "upgrade/server/Frames.h"

#include "foundation/cipher/Keys.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kMagic = 0x55AA;
constexpr std::size_t kTypeOffset = 4;
constexpr std::size_t kHeaderSize = 4;

template <class Frame>
Frame Build(FrameType type, const FrameContent& content)
{
    Frame frame{};
    const std::size_t checkOffset = frame.size() - 1;

    ByteWriter out;
    out.U16BE(kMagic).U16BE(checkOffset - kHeaderSize).U8(static_cast<std::uint8_t>(type));
    out.Field(content.hwid, kHwidField.size).Field(content.verifyCode, kVerifyCodeField.size).U16BE(content.reserved);
    out.U16BE(content.version.major).U8(content.version.minor).Field(content.data, kResultField.size);
    out.Field(content.extData, kExtDataField.size).Field(content.password, kPasswordField.size);
    out.Field(content.extText, kExtTextField.size);
    std::copy_n(out.Data().begin(), checkOffset, frame.begin());

    // It leaves out the byte in front of it, and so does the server.
    const Bytes checked = Bytes(frame).first(checkOffset - 1).subspan(kHwidField.offset);
    frame[checkOffset] = XorOf(checked);
    return frame;
}

void CipherLogin(MutableBytes frame, const CipherKey& key)
{
    Rc4Crypt(kHwidField.WritableIn(frame), key);
    Rc4Crypt(kVerifyCodeField.WritableIn(frame), key);
}

} // namespace

PACKET_EX_MOTOR BuildPacketEx(FrameType type, const FrameContent& content)
{
    return Build<PACKET_EX_MOTOR>(type, content);
}

PACKET_BASIC BuildPacket(FrameType type, const FrameContent& content)
{
    return Build<PACKET_BASIC>(type, content);
}

void EncipherPacketExFields(PACKET_EX_MOTOR& frame)
{
    CipherLogin(frame, g_keys.longFrame);
    if (GetType(frame) == FrameType::MotorQuery || IsUpgradeQuery(GetType(frame)))
        Rc4Crypt(kPasswordField.WritableIn(frame), g_keys.longFrame);
}

void EncipherPacketFields(PACKET_BASIC& frame)
{
    CipherLogin(frame, g_keys.shortFrame);
}

bool HasMagic(Bytes frame)
{
    return ByteReader(frame).U16BE() == kMagic;
}

FrameType GetType(Bytes frame)
{
    return FrameType{frame[kTypeOffset]};
}

std::string GetResultText(Bytes frame, std::size_t offset)
{
    return FieldText(Slice(kResultField.In(frame), offset));
}

bool IsUpgradeQuery(FrameType type)
{
    return type == FrameType::ProgramQuery || type == FrameType::FirmwareQuery || type == FrameType::ListRouteQuery;
}
