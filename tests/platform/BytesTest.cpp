#include "tests/support/Hex.h"

#include <gtest/gtest.h>

TEST(ByteReader, YieldsOnlyWhatIsThere)
{
    const ByteVector bytes = Hex("0102 0304 'ab' 00 AABBCCDD 'c'");
    ByteReader in(bytes);
    EXPECT_EQ(in.U16BE(), 0x0102);
    EXPECT_EQ(in.U16LE(), 0x0403);
    EXPECT_EQ(in.Text(), "ab");
    EXPECT_FALSE(in.Overran());

    ByteReader unterminated = in;
    EXPECT_EQ(unterminated.Text().size(), 5U);
    EXPECT_TRUE(unterminated.Overran());

    EXPECT_EQ(in.U32BEArray(SIZE_MAX), std::vector<std::uint32_t>{0xAABBCCDD});
    EXPECT_TRUE(in.Overran());
    EXPECT_EQ(in.U32BE(), 0U);
    EXPECT_TRUE(ByteReader(bytes, SIZE_MAX).Rest().empty());
}
