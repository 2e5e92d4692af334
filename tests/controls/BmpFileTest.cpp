#include "ui/controls/BmpFile.h"
#include "tests/controls/SampleBmp.h"

#include <gtest/gtest.h>

TEST(BmpFile, CompletesTheColourTable)
{
    const ByteVector bytes = SampleBmp{.pixelOffset = 54, .colorsUsed = 0, .table = {}}.File();
    const auto file = ParseBmpFile(bytes);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->info.size(), 40u + 256 * 4);
    EXPECT_EQ(file->info[40 + 4], 0) << "the pixels are not colours";
    EXPECT_EQ(file->pixels.size(), 8u);
}

TEST(BmpFile, RefusesDamage)
{
    const SampleBmp damaged[] = {
        {.pixelOffset = 0},
        {.pixelOffset = 53},
        {.pixelOffset = 63},
        {.pixelOffset = 0xFFFFFFF0},
        {.width = 0},
        {.width = -4},
        {.width = 5},
        {.width = INT32_MAX, .height = INT32_MIN},
        {.height = 3},
        {.bits = 7},
        {.compression = 4},
        {.compression = 1, .imageSize = 9},
        {.width = 60000, .height = 60000, .compression = 1},
        {.colorsUsed = 257},
        {.colorsUsed = 0x10002},
        {.bits = 1, .colorsUsed = 3},
    };
    for (const SampleBmp& sample : damaged)
        EXPECT_FALSE(ParseBmpFile(sample.File())) << "case " << &sample - damaged;

    const ByteVector whole = SampleBmp{}.File();
    EXPECT_TRUE(ParseBmpFile(whole));
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(ParseBmpFile(Slice(whole, 0, size))) << size;
}
