// The datagrams of the link server:  55 AA, total length, type, [packet id], payload, XOR of all before.
// Numbers are big-endian.
#pragma once

#include "platform/Bytes.h"

#include <optional>

enum LinkFrameType : std::uint8_t
{
    LINK_REGISTER = 0x20,
    LINK_REGISTERED = 0x21,
    LINK_REGISTER_AGAIN = 0x22,
    LINK_PACKET = 0x26,
    LINK_FOLDER = 0x2A,
    LINK_NAVIGATE = 0x2C,
    LINK_NAVIGATED = 0x2E,
};

// Type 0 is sent as LINK_PACKET.
ByteVector BuildLinkFrame(std::uint8_t type, Bytes payload, std::optional<std::uint32_t> packetId = {});

// The registration reply, and with port 0 the folder notice.
ByteVector BuildFolderFrame(LinkFrameType type, int language, std::uint16_t navigationPort, std::string_view folder);

struct LinkRequest
{
    std::uint8_t type = 0;
    Bytes body; // after the type, as far as both the length field and the datagram go
};

// Only the head is examined; clients are not held to the check byte.
std::optional<LinkRequest> ParseLinkRequest(Bytes datagram);
