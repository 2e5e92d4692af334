// The frames of the upgrade server. Every exchange is one frame each way.
//
//   0 magic   2 body size   4 type   5 identity   24 user name   40 reserved   42 version   45 result
//   the long frame goes on:   557 ext data   563 password   583 ext text
//   last byte: check byte
#pragma once

#include "platform/Bytes.h"
#include "upgrade/Version.h"

#include <array>

constexpr std::size_t PACKET_EX_MOTOR_LENGTH = 712;
constexpr std::size_t PACKET_BASIC_LENGTH = 558;

using PACKET_EX_MOTOR = std::array<std::uint8_t, PACKET_EX_MOTOR_LENGTH>;
using PACKET_BASIC = std::array<std::uint8_t, PACKET_BASIC_LENGTH>;

enum class FrameType : std::uint8_t
{
    // In short frames.
    ShortSoftwareQuery = 22,
    ShortBoxQuery = 23,
    ShortSoftwareNotice = 24,
    ShortBoxNotice = 25,

    MotorQuery = 30,
    ProgramQuery = 36,
    ProgramNotice = 37,
    FirmwareQuery = 38,
    FirmwareNotice = 39,
    ListRouteQuery = 40,
    ListRouteNotice = 41,
    VersionQuery = 42,
};

struct FrameField
{
    std::size_t offset;
    std::size_t size;

    Bytes In(Bytes frame) const { return frame.subspan(offset, size); }
    MutableBytes WritableIn(MutableBytes frame) const { return frame.subspan(offset, size); }
};

constexpr FrameField kHwidField{5, 19};
constexpr FrameField kVerifyCodeField{24, 16};
constexpr FrameField kResultField{45, 512};
constexpr FrameField kExtDataField{557, 6};
constexpr FrameField kPasswordField{563, 20};
constexpr FrameField kExtTextField{583, 128};

// Each is cut to its field or filled up with zeros. A short frame has none of the last three.
struct FrameContent
{
    std::string_view hwid;
    std::string_view verifyCode;
    std::uint16_t reserved = 0;
    Version version;
    std::string_view data; // what "Result" starts with
    std::string_view extData;
    std::string_view password;
    std::string_view extText;
};

// The check byte is computed here and never again: the server expects that of the plain frame, before a
// request record is written into it.
PACKET_EX_MOTOR BuildPacketEx(FrameType type, const FrameContent& content);
PACKET_BASIC BuildPacket(FrameType type, const FrameContent& content);

// The field cipher is its own inverse.
void EncipherPacketExFields(PACKET_EX_MOTOR& frame);
void EncipherPacketFields(PACKET_BASIC& frame);

inline void DecipherPacketExFields(PACKET_EX_MOTOR& frame)
{
    EncipherPacketExFields(frame);
}

inline void DecipherPacketFields(PACKET_BASIC& frame)
{
    EncipherPacketFields(frame);
}

// These take a frame of either length.
bool HasMagic(Bytes frame);
FrameType GetType(Bytes frame);
std::string GetResultText(Bytes frame, std::size_t offset = 0); // ends within the field

// The queries that carry the installed version and share one kind of reply.
bool IsUpgradeQuery(FrameType type);
