// A 4 x 2 picture of 8 bits a pixel, with fields that a test can damage.
#pragma once

#include "platform/Bytes.h"

struct SampleBmp
{
    std::uint32_t pixelOffset = 62;
    std::int32_t width = 4;
    std::int32_t height = 2;
    std::uint16_t bits = 8;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t colorsUsed = 2;
    ByteVector table{0, 0, 255, 0, 255, 0, 0, 0}; // red, blue
    ByteVector pixels{0, 0, 0, 0, 1, 1, 1, 1};    // blue above red

    ByteVector File() const
    {
        ByteWriter file;
        file.Field("BM", 2).Zeros(8).U32LE(pixelOffset).U32LE(40).U32LE(width).U32LE(height).U16LE(1).U16LE(bits);
        file.U32LE(compression).U32LE(imageSize).Zeros(8).U32LE(colorsUsed).Zeros(4).Append(table).Append(pixels);
        return file.Data();
    }
};
