/*
 * Turns the bytes of a bitmap file into one uniform header and a run of pixels, or into nothing
 * when the fields disagree with the file. ParseBmpFile reads the fields with ReadHeader, lets
 * IsSound judge them and gets the pixel size from PixelBytes before it writes any output. Both the
 * 12-byte header and those longer than 40 bytes come out as 40 bytes plus masks or colour table.
 * ComposeBmpFile goes the other way and puts a file header before a packed DIB.
 */
#include "ui/controls/BmpFile.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::size_t kCoreHeaderSize = 12; // the oldest form: 16-bit sizes and 3-byte colours
constexpr std::size_t kMasksSize = 12;
constexpr std::size_t kMaxColors = 256;
constexpr std::int64_t kMaxPixels = 100'000'000; // a few run-length bytes can claim any size

enum Compression : std::uint32_t
{
    kPlain = 0,
    kRunLength8 = 1,
    kRunLength4 = 2,
    kBitFields = 3
};

struct Header
{
    std::size_t size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // negative when the top row comes first
    unsigned planes = 0;
    unsigned bits = 0;
    std::uint32_t compression = kPlain;
    std::uint32_t imageSize = 0;
    std::uint32_t colorsUsed = 0;
};

Header ReadHeader(ByteReader& in)
{
    Header header{.size = in.U32LE()};
    const bool core = header.size == kCoreHeaderSize;
    header.width = core ? in.U16LE() : static_cast<std::int32_t>(in.U32LE());
    // The cast keeps the sign: a stored 0xFFFFFFFF becomes -1, a single row in top-first order,
    // and not 4294967295.
    header.height = core ? in.U16LE() : static_cast<std::int32_t>(in.U32LE());
    header.planes = in.U16LE();
    header.bits = in.U16LE();
    if (!core) {
        header.compression = in.U32LE();
        header.imageSize = in.U32LE();
        in.Skip(8); // the resolution
        header.colorsUsed = in.U32LE();
        in.Skip(4);
    }
    return header;
}

bool HasKnownFormat(const Header& header)
{
    const unsigned bits = header.bits;
    switch (header.compression) {
    case kPlain:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kRunLength8:
        // Run-length rows can only be stored bottom up, so a negative height is refused.
        return bits == 8 && header.height > 0;
    case kRunLength4:
        return bits == 4 && header.height > 0;
    case kBitFields:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

bool IsSound(const Header& header)
{
    return (header.size == kCoreHeaderSize || header.size >= BmpFile::kInfoHeaderSize) && header.planes == 1 &&
           HasKnownFormat(header) && header.width > 0 && header.height != 0 &&
           header.width * std::abs(header.height) <= kMaxPixels &&
           header.colorsUsed <= (header.bits < 8 ? 1u << header.bits : kMaxColors);
}

// Plain rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32
// gives 4 units, so 16 bytes a row. The size of run-length data does not follow from its
// dimensions, hence the header's figure, or all that is left when that is 0.
std::uint64_t PixelBytes(const Header& header, std::size_t available)
{
    if (header.compression == kRunLength8 || header.compression == kRunLength4)
        return header.imageSize ? header.imageSize : available;
    return (header.width * header.bits + 31) / 32 * 4 * std::abs(header.height);
}

} // namespace

std::size_t BmpColorCount(unsigned bitsPerPixel, std::uint32_t colorsUsed)
{
    if (colorsUsed != 0)
        return static_cast<std::uint16_t>(colorsUsed);
    return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 ? 1u << bitsPerPixel : 0;
}

std::optional<BmpFile> ParseBmpFile(Bytes file)
{
    ByteReader in(file);
    const bool isBitmap = AsText(in.Take(2)) == "BM";
    in.Skip(8); // many writers get the file size wrong
    const std::size_t pixelOffset = in.U32LE();
    const Header header = ReadHeader(in);
    const Bytes masks = header.compression == kBitFields ? in.Take(kMasksSize) : Bytes();
    // The test against Position must come before the subtraction, which could otherwise wrap below
    // zero. The subtraction then makes sure that a header longer than the part read here also ends
    // before the pixels.
    if (!isBitmap || in.Overran() || !IsSound(header) || pixelOffset > file.size() || pixelOffset < in.Position() ||
        pixelOffset - BmpFile::kFileHeaderSize < header.size)
        return std::nullopt;

    const Bytes rest = file.subspan(pixelOffset);
    const std::uint64_t pixelBytes = PixelBytes(header, rest.size());
    if (pixelBytes == 0 || pixelBytes > rest.size())
        return std::nullopt;

    const std::size_t colors = masks.empty() ? BmpColorCount(header.bits, header.colorsUsed) : 0;
    ByteWriter info;
    info.U32LE(BmpFile::kInfoHeaderSize).U32LE(header.width).U32LE(header.height).U16LE(1).U16LE(header.bits);
    info.U32LE(header.compression).U32LE(pixelBytes).Zeros(8).U32LE(colors).Zeros(4).Append(masks);

    // The colours that the file leaves out are black.
    ByteReader table(file.first(pixelOffset), BmpFile::kFileHeaderSize + header.size);
    for (std::size_t i = 0; i < colors; ++i) {
        for (int channel = 0; channel < 3; ++channel)
            info.U8(table.U8());
        info.U8(0);
        // Colours take 3 bytes in the oldest form and 4 in the others; the output has 4 for each.
        table.Skip(header.size == kCoreHeaderSize ? 0 : 1);
    }
    // The pixels remain a view of the caller's bytes, which must outlive the result.
    return BmpFile{info.Data(), rest.first(pixelBytes)};
}

ByteVector ComposeBmpFile(Bytes dib, std::size_t colors)
{
    ByteWriter file;
    file.Field("BM", 2).U32LE(BmpFile::kFileHeaderSize + dib.size()).Zeros(4);
    // With 256 colours the pixels start at 14 + 40 + 1024 = 1078.
    file.U32LE(BmpFile::kFileHeaderSize + BmpFile::kInfoHeaderSize + 4 * colors).Append(dib);
    return file.Data();
}
