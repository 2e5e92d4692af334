// The bytes of a ".bmp" file, checked before the system gets to see them.
#pragma once

#include "platform/Bytes.h"

#include <optional>

struct BmpFile
{
    static constexpr std::size_t kFileHeaderSize = 14;
    static constexpr std::size_t kInfoHeaderSize = 40;

    // A 40-byte info header, then the colour masks or a complete colour table.
    ByteVector info;
    Bytes pixels; // all the rows that the header promises
};

// Nothing when the pixel offset, the colour count or the size does not agree with the file.
std::optional<BmpFile> ParseBmpFile(Bytes file);

// The file for a packed DIB that has the given number of colour-table entries.
ByteVector ComposeBmpFile(Bytes dib, std::size_t colors);

// The number of colour-table entries that a header stands for.
std::size_t BmpColorCount(unsigned bitsPerPixel, std::uint32_t colorsUsed);
