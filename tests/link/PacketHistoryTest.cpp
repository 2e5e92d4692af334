#include "app/link/PacketHistory.h"
#include "app/link/LinkFrames.h"
#include "tests/support/Hex.h"

#include <gtest/gtest.h>

TEST(LinkFrames, AreBuiltAndReadWithinTheirBytes)
{
    EXPECT_EQ(BuildLinkFrame(0, Hex("0102")), Hex("55 AA 0008 26 0102 D2"));
    for (const char* ignored : {"55 AA 0006", "55 AA 0000 20", "55 AB 0006 20"})
        EXPECT_FALSE(ParseLinkRequest(Hex(ignored))) << ignored;
    EXPECT_EQ(ParseLinkRequest(Hex("55 AA FFFF 2C 0102")).value().body.size(), 2U);
    EXPECT_EQ(HashTextNoCase("ab"), 0x41U * 16777619 ^ 0x42);
}

TEST(PacketHistory, KeepsPagesWhileThereIsRoomAndThinsOutLiveData)
{
    const auto stream = [](int n) { return ByteWriter().Append(Hex("0005 00 04")).U8(n).Data(); };
    CPacketHistory history;
    EXPECT_FALSE(history.Add(stream(0), 0, false));

    history.Allocate(50);
    EXPECT_FALSE(history.Add(Hex("0005 00 05 00"), 0, false));
    EXPECT_TRUE(history.Add(Hex("0006 00 01 0000"), 0, false));
    for (int n = 1; n <= 8; ++n)
        EXPECT_TRUE(history.Add(stream(n), 0, false));
    EXPECT_EQ(history.Find(stream(5)), 5U);
    EXPECT_FALSE(history.Find(stream(6)) || history.Find(stream(7)));
    EXPECT_EQ(history.Find(stream(8)), 6U);
    EXPECT_FALSE(history.Add(Hex("000E 00 01 00000000000000000000"), 0, false));
}

TEST(PacketHistory, AChoiceOfRowsGetsThoseRowsAndWhatDoesNotFitGetsNothing)
{
    CPacketHistory history;
    EXPECT_FALSE(history.Navigate(Hex("00000001"), 100));
    history.Allocate(1000);
    history.Add(Hex("0008 00 03 0000 0008"), 1, true);
    history.Add(Hex("0008 03 03 0000 01 B0"), 1, false); // rows 0, 2 and 3
    history.Add(Hex("0017 00 04 0003 0000000A 'a' 00 0000000C 'c' 00 0000000D 'd'"), 2, true);

    const ByteVector request = Hex("00000001  0008 03 03 0000 01 70"); // rows 1, 2 and 3, which is cut short
    EXPECT_EQ(history.Navigate(request, 100), Hex("80000002  000C 00 04 0001 0000000C 'c' 00"));
    EXPECT_FALSE(history.Navigate(Hex("00000001  0009 03 03 0000 02 7000"), 100));
    EXPECT_EQ(history.Navigate(Hex("00000009"), 12), Hex("80000001  0008 00 03 0000 0008"));
    EXPECT_FALSE(history.Navigate(Hex("00000009"), 11));
    EXPECT_FALSE(history.Navigate(Hex("00000000"), 100));
}
