/*
 * Converts between text and byte spans without copying, and reads and writes packed numbers, texts
 * and fields. The reader's position moves in Take alone, which clamps to the span and remembers a
 * shortfall, so the other reads inherit both. The writer's calls return the writer for chaining,
 * and its wider numbers are put together from narrower ones.
 */
#include "platform/Bytes.h"

#include "platform/Text.h"

#include <algorithm>
#include <functional>
#include <numeric>

Bytes AsBytes(std::string_view text)
{
    // The span borrows the text's memory, so the text must outlive it and must not be resized
    // meanwhile.
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

MutableBytes AsMutableBytes(std::string& text)
{
    return {reinterpret_cast<std::uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(Bytes bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Bytes Slice(Bytes bytes, std::size_t offset, std::size_t count)
{
    // An offset past the end would be undefined for subspan. Of 10 bytes, offset 8 and count 5
    // give the last 2, and offset 12 gives none.
    const Bytes rest = bytes.subspan(std::min(offset, bytes.size()));
    return rest.first(std::min(count, rest.size()));
}

std::string FieldText(Bytes field)
{
    const std::string_view text = AsText(field);
    return std::string(text.substr(0, text.find('\0')));
}

std::uint8_t XorOf(Bytes bytes)
{
    return std::accumulate(bytes.begin(), bytes.end(), std::uint8_t{}, std::bit_xor<std::uint8_t>());
}

std::uint32_t ByteReader::Number(std::size_t size, bool bigEndian)
{
    const Bytes bytes = Take(size);
    std::uint32_t value = 0;
    // A number that is cut short reads as 0, not as a part of its value, yet its bytes are
    // consumed: with 3 bytes left, U32BE uses them up and returns 0.
    if (bytes.size() == size) {
        // The highest byte is shifted in first. The bytes 12 34 (hex) give 0x1234 as big-endian;
        // as little-endian index 1 comes first, which gives 0x3412.
        for (std::size_t i = 0; i < size; ++i)
            value = value << 8 | bytes[bigEndian ? i : size - 1 - i];
    }
    return value;
}

std::uint8_t ByteReader::U8()
{
    return static_cast<std::uint8_t>(Number(1, true));
}

std::uint16_t ByteReader::U16BE()
{
    return static_cast<std::uint16_t>(Number(2, true));
}

std::uint32_t ByteReader::U32BE()
{
    return Number(4, true);
}

std::uint16_t ByteReader::U16LE()
{
    return static_cast<std::uint16_t>(Number(2, false));
}

std::uint32_t ByteReader::U32LE()
{
    return Number(4, false);
}

Bytes ByteReader::Take(std::size_t count)
{
    const Bytes taken = Slice(m_bytes, m_position, count);
    m_position += taken.size();
    // Once set, this stays set, whatever later reads do.
    m_overran |= taken.size() < count;
    return taken;
}

std::string ByteReader::Text()
{
    std::string text = FieldText(Rest());
    // The extra byte is the terminator. Where it is missing, the skip goes past the end and so
    // marks the overrun.
    Skip(text.size() + 1);
    return text;
}

std::vector<std::uint32_t> ByteReader::U32BEArray(std::size_t count)
{
    // Bounded by the bytes that are left, so a huge count in a packet cannot cause a huge
    // allocation.
    std::vector<std::uint32_t> values(std::min(count, Rest().size() / 4));
    for (std::uint32_t& value : values)
        value = U32BE();
    // Fewer than 4 bytes remain here, so this skip marks the overrun. With 10 bytes left and a
    // count of 5, two values are read and the last 2 bytes are used up.
    if (values.size() < count)
        Skip(4);
    return values;
}

ByteWriter& ByteWriter::U8(std::uint8_t value)
{
    m_bytes.push_back(value);
    return *this;
}

ByteWriter& ByteWriter::U16BE(std::uint16_t value)
{
    return U8(value >> 8).U8(value & 0xFF);
}

ByteWriter& ByteWriter::U32BE(std::uint32_t value)
{
    return U16BE(value >> 16).U16BE(value & 0xFFFF);
}

ByteWriter& ByteWriter::U16LE(std::uint16_t value)
{
    return U8(value & 0xFF).U8(value >> 8);
}

ByteWriter& ByteWriter::U32LE(std::uint32_t value)
{
    return U16LE(value & 0xFFFF).U16LE(value >> 16);
}

ByteWriter& ByteWriter::Append(Bytes bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteWriter& ByteWriter::Text(std::string_view text)
{
    return Append(AsBytes(text)).U8(0);
}

ByteWriter& ByteWriter::Field(std::string_view text, std::size_t size)
{
    const std::string cut = CutText(text, size);
    // Relies on the cut text being no longer than size, as the subtraction is unsigned. "AB" in a
    // field of 4 becomes 41 42 00 00; a text that fills its field gets no terminator.
    return Append(AsBytes(cut)).Zeros(size - cut.size());
}

ByteWriter& ByteWriter::Zeros(std::size_t count)
{
    m_bytes.resize(m_bytes.size() + count);
    return *this;
}
