// The bytes of "DAT.LIB": a header, a directory of fixed size, and the members.
#pragma once

#include "platform/Bytes.h"

#include <optional>

constexpr std::size_t kDatLibHeaderSize = 32;
constexpr std::size_t kDatLibCountOffset = 8;
constexpr std::size_t kDatLibEntrySize = 64;
constexpr std::size_t kDatLibNameSize = 32;
constexpr std::uint32_t kDatLibCapacity = 96;
constexpr std::size_t kDatLibDataStart = kDatLibHeaderSize + kDatLibCapacity * kDatLibEntrySize;

struct DatLibHeader
{
    std::uint32_t count = 0;
    std::uint32_t capacity = kDatLibCapacity;
    bool enciphered = true; // the directory's entries
};

struct DatLibEntry
{
    std::string name;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    bool enciphered = false; // the member is a text library with enciphered fields
};

// Nothing when the bytes do not hold a header and the entries that it counts.
std::optional<DatLibHeader> DecodeDatLibHeader(Bytes archive);
DatLibEntry DecodeDatLibEntry(Bytes archive, const DatLibHeader& header, std::size_t index);
// Names compare without regard to case, over their first 32 bytes.
std::optional<DatLibEntry> FindDatLibEntry(Bytes archive, std::string_view name);

ByteVector EncodeDatLibHeader(const DatLibHeader& header);
ByteVector EncodeDatLibEntry(const DatLibEntry& entry, const DatLibHeader& header);

// Where the next member goes in an archive of this size.
constexpr std::uint64_t NextDatLibOffset(std::uint64_t size)
{
    return size < kDatLibDataStart ? kDatLibDataStart : (size + 31) / 32 * 32;
}
