// The packet that the front end and the diagnosis program take turns to write into their shared block:
//   0-1 total length, big-endian   2 reply type   3 request type   4... payload
// Peers fill the length in loosely, so readers are bounded by the block and not by that field.
#pragma once

#include "platform/Bytes.h"

constexpr std::size_t kDiagPacketSize = 8192;
constexpr std::size_t kDiagHeaderSize = 4;
constexpr std::size_t kDiagPayloadSize = kDiagPacketSize - kDiagHeaderSize;
constexpr std::size_t kItemIdSize = 4; // the id that each element of a request begins with

enum RequestType : int
{
    SPT_MENU_ID = 1,
    SPT_TROUBLE_CODE_ID = 2,
    SPT_STREAM_SELECT_ID = 3,
    SPT_DATASTREAM_ID = 4,
    SPT_NOBUTTONBOX_TEXT = 5,
    SPT_MESSAGEBOX_TEXT = 6,
    SPT_INPUTBOX_TEXT = 7,
    SPT_INPUTSTRING = 8,
    SPT_ACTIVE_TEST = 9,
    SPT_EXIT_SHOW_WINDOW = 10,
    SPT_SHOW_PICTURE = 11,
    SPT_DATASTREAM_EX = 13,
    SPT_INPUT_NUMBER_EX = 15,
    SPT_INPUTSTRING_EX = 16,
    SPT_COUNTDOWNBOX_TEXT = 17,
    SPT_NOT_USED = 99,
    SPT_DIAGNOSIC_RUNNING = 255,
};

// A view of a packet, in the block or in a copy of it.
class DiagPacket
{
public:
    explicit DiagPacket(Bytes block) : m_block(block) {}

    std::size_t TotalLength() const { return ByteReader(m_block).U16BE(); }
    int ReplyType() const { return ByteReader(m_block, 2).U8(); }
    int RequestType() const { return ByteReader(m_block, 3).U8(); }

    Bytes Block() const { return m_block; }
    Bytes Payload() const { return Slice(m_block, kDiagHeaderSize); } // to the end of the block
    Bytes DeclaredPayload() const { return Slice(Slice(m_block, 0, TotalLength()), kDiagHeaderSize); }

private:
    Bytes m_block;
};

// An element of a menu, selection or active-test request, from its id to the end of the block. Empty for
// other requests and for an index beyond the count.
Bytes ShareMemItem(const DiagPacket& packet, std::size_t index);

// The ids of the first "most" elements, as far as the block holds them whole. The elements of an active test
// go on from its captions to its rows, so its readers say how many captions they want.
std::vector<std::uint32_t> ShareMemItemIds(const DiagPacket& packet, std::size_t most = SIZE_MAX);
