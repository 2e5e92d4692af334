/*
 * Tests the layers under the box services: the bytes of the frames, the box model that other tests
 * rely on, the sending and receiving of BoxLink, and the CTQX connection. The wire keeps a clock
 * of its own that is exact to the millisecond, so limits and pauses are compared as plain numbers.
 * Replies are put on the wire beforehand, and what was sent is read from it afterwards.
 */
#include "box/commands/BoxCommands.h"
#include "box/commands/TQX.h"
#include "tests/support/ScriptedWire.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct BoxLinkTest : testing::Test
{
    ScriptedWire wire;
    // Opens its port through the given function when it needs one, so a test may change the wire's
    // ports after the link is built.
    BoxLink link{wire.Wire(), box::kCommandTiming, {.open = [this] { return wire.Open(1, kBoxBaudRate); }}};
};

TEST(BoxFrames, HaveTheBytesTheBoxExpects)
{
    // Behind 55 AA stands the number of bytes that follow those two, then its complement, then the
    // command, its data and a check byte. The handshake has six: 00 06, FF F9, 5A and A5.
    EXPECT_EQ(ToHex(BuildBoxFrame(BOX_CMD_HANDSHAKE)), "55 AA 00 06 FF F9 5A A5");
    EXPECT_EQ(ToHex(BuildBoxFrame(BOX_CMD_START_ADDRESS, kStartAddress)), "55 AA 00 08 FF F7 05 00 00 FA");
    EXPECT_EQ(ToHex(BuildSelectFrame(SelectKind::Make, 6)), "55 AA 00 05 FF FA 06");
    EXPECT_EQ(ToHex(BuildDownloadFrame(BOX_CMD_END)), "00 02 07 05");

    const ByteVector page = BuildBoxFrame(BOX_CMD_PAGE, ByteVector(128));
    // 128 bytes of data and 8 around them make 136. Less the first two that is 134, or 86 in hex,
    // with 79 as its complement.
    EXPECT_EQ(page.size(), 136u);
    EXPECT_EQ(ToHex(Slice(page, 0, 7)), "55 AA 00 86 FF 79 06");
}

TEST(BoxModel, RefusesAWrongLengthOrCheckByte)
{
    ScriptedWire wire;
    wire.AskBox(Hex("55 AA 00 05 FF F0 0F"));
    // The first has a wrong check byte, the second a wrong complement of its length, and the third
    // a matching complement but a length far beyond the bytes that follow.
    for (const char* frame : {"55 AA 00 06 FF F9 5A A4", "55 AA 00 06 FF F8 5A A4", "55 AA 01 10 FE EF 5A A5"})
        EXPECT_EQ(ToHex(wire.AskBox(Hex(frame))), "") << frame;
    EXPECT_EQ(std::size(wire.box.GetState().refused), 3u);
    // A good frame is still answered after the three refusals.
    EXPECT_EQ(ToHex(wire.AskBox(Hex("55 AA 00 06 FF F9 5A A5"))), "55 AA 00 06 FF F9 5A A5");
}

// What a busy sender leaves: a frame that stalls past the box's patience and whose rest comes late, one that a
// write left short and that is sent again at once, and a stray 0x55. None is refused, and the whole frame is heard.
TEST(BoxModel, HearsAFrameSentAgainAfterOneCutShort)
{
    ScriptedWire wire;
    wire.AskBox(Hex("55 AA 00 05 FF F0 0F"));
    EXPECT_EQ(ToHex(wire.AskBox(Hex("55 AA 00 06 FF"))), "");
    EXPECT_EQ(ToHex(wire.AskBox(Hex("F9 5A A5"))), "");
    // Taken by its length, the cut frame would swallow the two 55 as its command and check byte.
    // The answer must come from the whole frame behind them.
    EXPECT_EQ(ToHex(wire.AskBox(Hex("55 AA 00 06 FF F9 55 55 12 55 AA 00 06 FF F9 5A A5"))), "55 AA 00 06 FF F9 5A A5");
    EXPECT_EQ(ToHex(wire.AskBox(Hex("55 12 55 AA 00 06 FF F9 5A A5"))), "55 AA 00 06 FF F9 5A A5");
    EXPECT_EQ(std::size(wire.box.GetState().refused), 0u);
}

TEST_F(BoxLinkTest, GathersAReplyThatTricklesInAndLeavesWhatFollows)
{
    // Five bytes take 350 ms. The first receive stops at the four it asked for, and the second
    // returns the one left over as soon as the line falls silent, without using up its limit.
    wire.byteTime = 70ms;
    wire.Arrive(Hex("01 02 03 04 05"));
    EXPECT_EQ(ToHex(link.Receive(4).bytes), "01 02 03 04");
    EXPECT_EQ(ToHex(link.Receive(4).bytes), "05");
    EXPECT_LT(wire.Now(), 600ms) << "a short reply ends with the silence behind it";
}

TEST_F(BoxLinkTest, NeitherSilenceNorEndlessChatterOutlastsTheLimit)
{
    EXPECT_EQ(link.Receive(8).status, Transfer::TimedOut);
    EXPECT_EQ(wire.Now(), 1050ms);

    // At one byte per 50 ms the line never falls silent, so only the limit can end this: 1050 ms
    // give 21 of the 100 bytes. It runs from the start of the receive, not from the last byte.
    wire.byteTime = 50ms;
    wire.Arrive(ByteVector(100));
    EXPECT_EQ(link.Receive(100).bytes.size(), 21u);
    EXPECT_EQ(wire.Now(), 2100ms);
}

TEST(BoxLink, AReplyThatBeginsAfterTheLimitIsNone)
{
    // The port is polled at 1000 ms and next at 1050 ms, and the first byte comes 1 ms after the delay.
    for (const auto& [delay, expected] : {std::pair{999ms, Transfer::Done}, std::pair{1000ms, Transfer::TimedOut}}) {
        // A fresh wire for each delay, so that its clock starts at 0 and the polls fall on the
        // same times.
        ScriptedWire late;
        BoxLink lateLink{late.Wire(), box::kCommandTiming, {.open = [&] { return late.Open(1, kBoxBaudRate); }}};
        late.Arrive(Hex("55 AA 00 06 FF F9 5A A5"), delay);
        EXPECT_EQ(lateLink.Receive(8).status, expected) << delay.count();
    }
}

TEST_F(BoxLinkTest, ASendFailsWithoutAPortAndGivesUpOnOneThatTakesNothing)
{
    wire.ports = {};
    EXPECT_EQ(link.Send(kResetFrame), Transfer::NoPort);
    EXPECT_EQ(link.Receive(7).status, Transfer::NoPort);

    wire.ports = {1};
    wire.writable = false;
    EXPECT_EQ(link.Send(kResetFrame), Transfer::TimedOut);
    // An open port that takes no bytes costs a wait with an end, unlike a missing one, which is
    // told apart by NoPort.
    EXPECT_EQ(wire.Now(), 50ms + 2100ms);
}

TEST_F(BoxLinkTest, OnlyTheTestedByteOfAReplyCounts)
{
    // The first reply is too short and the second has 5B where 5A is tested, so each costs another
    // try. The third is accepted for its seventh byte alone, though all the rest is zero.
    wire.Script({"55 AA 00 06 FF", "55 AA 00 06 FF F9 5B A4", "00 00 00 00 00 00 5A 00"});
    EXPECT_TRUE(box::Run(link, box::kHandshake));
    EXPECT_EQ(wire.sent.size(), 3u);
}

TEST(CTQX, ReopensWhatItLastOpenedWhateverTheSettingsSayByThen)
{
    ScriptedWire wire;
    wire.ports = {3, 4};
    wire.configured = {3, 9600};
    CTQX connection(wire.Wire());
    ASSERT_TRUE(connection.Open());
    // Port 9 does not exist, and the failed attempt must not replace port 3 as the one to be
    // reopened.
    EXPECT_FALSE(connection.Open(9, 2400));
    wire.configured = {4, 19200};

    ASSERT_EQ(connection.Send(kResetFrame), Transfer::Done);
    EXPECT_EQ(wire.sent[0].address, (PortAddress{3, 9600}));
    EXPECT_TRUE(IsResetReply(connection.Recv(7).bytes));
    EXPECT_EQ(wire.Now(), 100ms);
}

TEST(CTQX, WritesAFrameOnlyWhereItFits)
{
    ByteVector output(10);
    // A view of the first bytes of the buffer, to offer each builder one byte less than it needs.
    // It then returns the size it would take and leaves the buffer as it was, which the comparison
    // with ten zeros proves.
    const auto first = [&](std::size_t count) { return MutableBytes(output).first(count); };
    EXPECT_EQ(CTQX::BuildFrameEx(5, kStartAddress, first(9)), 10u);
    EXPECT_EQ(CTQX::BuildSelectFrame(8, first(6)), 7u);
    EXPECT_EQ(CTQX::BuildResetFrame(first(6)), 7u);
    EXPECT_EQ(output, ByteVector(10));

    CTQX::BuildFrameEx(5, kStartAddress, output);
    EXPECT_EQ(ToHex(output), "55 AA 00 08 FF F7 05 00 00 FA");
    CTQX::BuildSelectFrame(8, first(7));
    EXPECT_EQ(ToHex(first(7)), "55 AA 00 05 FF F0 08");
}

} // namespace
