#include "foundation/library/ArchiveFormat.h"

#include "foundation/cipher/Keys.h"
#include "platform/Text.h"

namespace {

constexpr std::size_t kHeaderGap = 12;
constexpr std::size_t kEntryGap = 20;

} // namespace

std::optional<DatLibHeader> DecodeDatLibHeader(Bytes archive)
{
    ByteReader in(archive, kDatLibCountOffset);
    DatLibHeader header{.count = in.U32LE(), .capacity = in.U32LE()};
    in.Skip(kHeaderGap);
    header.enciphered = in.U32LE() & 1;
    if (in.Overran() || header.count > in.Rest().size() / kDatLibEntrySize)
        return std::nullopt;
    return header;
}

DatLibEntry DecodeDatLibEntry(Bytes archive, const DatLibHeader& header, std::size_t index)
{
    const Bytes stored = Slice(archive, kDatLibHeaderSize + index * kDatLibEntrySize, kDatLibEntrySize);
    ByteVector plain(stored.begin(), stored.end());
    if (header.enciphered)
        TeaCrypt(plain, g_keys.directory, TeaMode::Decipher);

    ByteReader in(plain);
    DatLibEntry entry{.name = FieldText(in.Take(kDatLibNameSize)), .offset = in.U32LE(), .size = in.U32LE()};
    in.Skip(kEntryGap);
    entry.enciphered = in.U32LE() & 1;
    return entry;
}

std::optional<DatLibEntry> FindDatLibEntry(Bytes archive, std::string_view name)
{
    const auto header = DecodeDatLibHeader(archive);
    for (std::size_t index = 0; header && index < header->count; ++index) {
        DatLibEntry entry = DecodeDatLibEntry(archive, *header, index);
        if (EqualsNoCase(entry.name, name.substr(0, kDatLibNameSize)))
            return entry;
    }
    return std::nullopt;
}

ByteVector EncodeDatLibHeader(const DatLibHeader& header)
{
    ByteWriter out;
    out.Field("ARCH", 8).U32LE(header.count).U32LE(header.capacity).Zeros(kHeaderGap).U32LE(header.enciphered);
    return out.Data();
}

ByteVector EncodeDatLibEntry(const DatLibEntry& entry, const DatLibHeader& header)
{
    ByteWriter out;
    out.Append(Slice(AsBytes(entry.name), 0, kDatLibNameSize));
    out.Zeros(kDatLibNameSize - out.Size());
    out.U32LE(entry.offset).U32LE(entry.size).Zeros(kEntryGap).U32LE(entry.enciphered);

    ByteVector bytes = out.Data();
    if (header.enciphered)
        TeaCrypt(bytes, g_keys.directory, TeaMode::Encipher);
    return bytes;
}
