#include "platform/ZipReader.h"

#include "platform/Text.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace {

constexpr std::uint32_t kLocalHeader = 0x04034B50;
constexpr std::uint32_t kDirectoryEntry = 0x02014B50;
constexpr std::uint32_t kDirectoryEnd = 0x06054B50;
constexpr std::size_t kDirectoryEndSize = 22;
constexpr std::size_t kLongestComment = 0xFFFF;

constexpr std::uint16_t kEncrypted = 1;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint32_t kLargestEntry = 1 << 29; // what a 32-bit process can be sure to hold

// The record stands at the very end, but for the archive's comment.
std::optional<std::size_t> FindDirectoryEnd(Bytes archive)
{
    for (std::size_t after = 0; after <= kLongestComment && after + kDirectoryEndSize <= archive.size(); ++after) {
        const std::size_t offset = archive.size() - kDirectoryEndSize - after;
        if (ByteReader(archive, offset).U32LE() == kDirectoryEnd &&
            ByteReader(archive, offset + kDirectoryEndSize - 2).U16LE() <= after)
            return offset;
    }
    return std::nullopt;
}

std::optional<ZipEntry> ReadEntry(ByteReader& in)
{
    if (in.U32LE() != kDirectoryEntry)
        return std::nullopt;
    in.Skip(4); // versions
    ZipEntry entry{.flags = in.U16LE(),
                   .method = in.U16LE(),
                   .dosTime = in.U16LE(),
                   .dosDate = in.U16LE(),
                   .crc = in.U32LE(),
                   .packedSize = in.U32LE(),
                   .size = in.U32LE()};
    const std::size_t nameSize = in.U16LE();
    const std::size_t extraSize = in.U16LE();
    const std::size_t commentSize = in.U16LE();
    in.Skip(8); // disk and attributes
    entry.headerOffset = in.U32LE();
    entry.name = AsText(in.Take(nameSize));
    entry.isFolder = nameSize > 0 && FindLastOf(entry.name, "/\\") == nameSize - 1;
    in.Skip(extraSize + commentSize);
    return in.Overran() ? std::nullopt : std::optional(entry);
}

// The output grows with what really comes out, so a false size cannot claim memory.
std::optional<std::string> Inflate(Bytes packed, std::size_t size)
{
    z_stream stream{.next_in = packed.data(), .avail_in = static_cast<uInt>(packed.size())};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;

    std::string content;
    int result = Z_OK;
    while (result == Z_OK && stream.total_out <= size) {
        const std::size_t done = stream.total_out;
        content.resize(std::min(size + 1, 2 * done + 0x10000));
        stream.next_out = AsMutableBytes(content).data() + done;
        stream.avail_out = static_cast<uInt>(content.size() - done);
        result = inflate(&stream, Z_NO_FLUSH);
    }
    content.resize(stream.total_out);
    inflateEnd(&stream);
    if (result != Z_STREAM_END)
        return std::nullopt;
    return content;
}

} // namespace

std::optional<ZipReader> ZipReader::Open(Bytes archive)
{
    const std::optional<std::size_t> endOffset = FindDirectoryEnd(archive);
    if (!endOffset)
        return std::nullopt;
    ByteReader end(archive, *endOffset + 10);
    const std::size_t count = end.U16LE();
    const std::size_t size = end.U32LE();
    ByteReader directory(Slice(archive, end.U32LE(), size));

    ZipReader reader;
    reader.m_archive = archive;
    while (reader.m_entries.size() < count) {
        std::optional<ZipEntry> entry = ReadEntry(directory);
        if (!entry)
            return std::nullopt;
        reader.m_entries.push_back(std::move(*entry));
    }
    return reader;
}

std::optional<std::string> ZipReader::Extract(const ZipEntry& entry) const
{
    ByteReader in(m_archive, entry.headerOffset);
    if (in.U32LE() != kLocalHeader || (entry.flags & kEncrypted) || entry.size > kLargestEntry)
        return std::nullopt;
    in.Skip(22); // what the directory has told already
    const std::size_t nameSize = in.U16LE();
    in.Skip(nameSize + in.U16LE());
    const Bytes packed = in.Take(entry.packedSize);

    std::optional<std::string> content;
    if (entry.method == kStored)
        content = AsText(packed);
    else if (entry.method == kDeflated)
        content = Inflate(packed, entry.size);
    if (in.Overran() || !content || content->size() != entry.size ||
        crc32(0, AsBytes(*content).data(), entry.size) != entry.crc)
        return std::nullopt;
    return content;
}
