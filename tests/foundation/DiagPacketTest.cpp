/*
 * Checks that ShareMemItem finds the element with a given index, counted from 0, in several kinds
 * of request, and that it gives nothing when the index, the length or the count leads nowhere.
 */
#include "foundation/link/DiagPacket.h"
#include "tests/support/Hex.h"

#include <gtest/gtest.h>

TEST(DiagPacket, FindsTheElementsOfARequest)
{
    // The names vary in length, so CCCCCCCC at index 2 is found only by passing over 'on' and its
    // closing zero.
    const char* const activeTest = "001D 00 09  01 0000000000 AAAAAAAA 0002 BBBBBBBB 'on' 00 CCCCCCCC 'x' 00";
    const struct
    {
        const char* packet;
        std::size_t index;
        const char* id;
    } cases[] = {
        {"0012 00 01  00000000 0002 11111111 22222222 33333333", 1, "22222222"},
        {"0012 00 01  00000000 0002 11111111 22222222 33333333", 2, ""},
        {"0000 00 03  0000 0001 44444444", 0, "44444444"}, // the length field does not bind
        {"000C 00 03  0000 FFFF 44444444", 9, ""},         // nor does a false count lead anywhere
        {"000C 00 04  0001 0001 44444444", 0, ""},
        {activeTest, 0, "AAAAAAAA"},
        {activeTest, 1, "BBBBBBBB"},
        {activeTest, 2, "CCCCCCCC"},
        {activeTest, 3, ""},
        {"FFFF 00 09  00 0000000000 00FF BBBBBBBB 'unterminated'", 200, ""},
        {"0014 00 09  02 0000000000 AAAAAAAA BBBBBBBB 00FF", 1, ""}, // 257 elements count as 1
    };
    for (const auto& c : cases) {
        const ByteVector block = Hex(c.packet);
        // The result may run on to the end of the packet, so only the first four bytes are
        // compared; no element gives an empty slice.
        EXPECT_EQ(Copy(Slice(ShareMemItem(DiagPacket(block), c.index), 0, 4)), Hex(c.id)) << c.packet << " " << c.index;
    }
}
