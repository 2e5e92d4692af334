// The frames that go to the box; docs/protocols.md has their layout.
#pragma once

#include "platform/Bytes.h"

#include <array>

constexpr std::array<std::uint8_t, 2> kFrameSync{0x55, 0xAA};
constexpr std::array<std::uint8_t, 7> kResetFrame{0x55, 0xAA, 0x00, 0x05, 0x5A, 0x55, 0x55};

enum BoxCommandCode : std::uint8_t
{
    BOX_CMD_VERSION = 0x01,
    BOX_CMD_FAULT_CODES = 0x02,
    BOX_CMD_IDENTITY = 0x03,
    BOX_CMD_PAGE_COUNT = 0x04,
    BOX_CMD_START_ADDRESS = 0x05,
    BOX_CMD_PAGE = 0x06,
    BOX_CMD_END = 0x07,
    BOX_CMD_RESET = 0x08,
    BOX_CMD_HANDSHAKE = 0x5A,
};

enum class SelectKind : std::uint8_t
{
    Program = 0x00,
    Area = 0xF0,
    Make = 0xFA,
};

// Where a reply has its answer, and where its data begin.
constexpr std::size_t kReplyCode = 6;
constexpr std::size_t kReplyData = 7;
constexpr std::uint8_t kResetDone = 0xAA;

// A page count travels in one byte.
constexpr std::size_t kMaxPages = 255;
constexpr std::array<std::uint8_t, 2> kStartAddress{0x00, 0x00};

// The box acknowledges a selection with the complement of its value.
constexpr std::uint8_t SelectAnswer(std::uint8_t value)
{
    return static_cast<std::uint8_t>(~value);
}

ByteVector BuildBoxFrame(std::uint8_t command, Bytes data = {});
ByteVector BuildSelectFrame(SelectKind kind, std::uint8_t value);
ByteVector BuildDownloadFrame(std::uint8_t command, Bytes data = {});

bool IsResetReply(Bytes reply);

// The last page is filled up.
std::vector<ByteVector> SplitIntoPages(Bytes content, std::size_t pageSize, std::uint8_t filler);
