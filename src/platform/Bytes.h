// Byte spans, and the one reader and writer for every packet, frame and file format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::span<const std::uint8_t>;
using MutableBytes = std::span<std::uint8_t>;
using ByteVector = std::vector<std::uint8_t>;

Bytes AsBytes(std::string_view text);
MutableBytes AsMutableBytes(std::string& text);
std::string_view AsText(Bytes bytes);

// Like subspan, but clamped to the bytes that are there.
Bytes Slice(Bytes bytes, std::size_t offset, std::size_t count = SIZE_MAX);

// The text in a field: up to its first zero byte, or all of it.
std::string FieldText(Bytes field);

// The check byte of the box's, the server's and the link server's frames.
std::uint8_t XorOf(Bytes bytes);

// Never leaves its span. Past the end numbers read as 0 and texts and arrays as what was there, and
// Overran() turns true, so a parser may read straight through and ask once.
class ByteReader
{
public:
    explicit ByteReader(Bytes bytes, std::size_t offset = 0) : m_bytes(bytes) { Skip(offset); }

    std::uint8_t U8();
    std::uint16_t U16BE();
    std::uint32_t U32BE();
    std::uint16_t U16LE();
    std::uint32_t U32LE();

    Bytes Take(std::size_t count);
    void Skip(std::size_t count) { Take(count); }
    std::string Text(); // zero-terminated; the zero is consumed
    std::vector<std::uint32_t> U32BEArray(std::size_t count);

    Bytes Rest() const { return m_bytes.subspan(m_position); }
    std::size_t Position() const { return m_position; }
    bool AtEnd() const { return m_position == m_bytes.size(); }
    bool Overran() const { return m_overran; }

private:
    std::uint32_t Number(std::size_t size, bool bigEndian);

    Bytes m_bytes;
    std::size_t m_position = 0;
    bool m_overran = false;
};

class ByteWriter
{
public:
    ByteWriter& U8(std::uint8_t value);
    ByteWriter& U16BE(std::uint16_t value);
    ByteWriter& U32BE(std::uint32_t value);
    ByteWriter& U16LE(std::uint16_t value);
    ByteWriter& U32LE(std::uint32_t value);

    ByteWriter& Append(Bytes bytes);
    ByteWriter& Text(std::string_view text);                    // with a terminating zero
    ByteWriter& Field(std::string_view text, std::size_t size); // cut, or filled with zeros
    ByteWriter& Zeros(std::size_t count);

    std::size_t Size() const { return m_bytes.size(); }
    const ByteVector& Data() const { return m_bytes; }

private:
    ByteVector m_bytes;
};
