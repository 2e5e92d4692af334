/*
 * Tests how BoxEngine identifies, resets and searches for the box, down to the frames it sends and
 * the pauses between them. ScriptedWire stands in for the port: it records each frame with its
 * time and address, and has it answered by a model of the box or by the test's own respond
 * function. The tests change the box's settings or the list of ports and then count what was sent.
 */
#include "box/commands/BoxEngine.h"
#include "tests/box/Timeline.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct BoxEngineTest : testing::Test
{
    ScriptedWire wire;
    int steps = 0;
    // Declared last, as it is built from the wire and its callback counts into steps.
    BoxEngine engine{wire.Wire(), {}, [this] { ++steps; }};
};

TEST_F(BoxEngineTest, ReadsTheIdentityWithTheAgreedFramesAndPauses)
{
    wire.configured.baudRate = 9600; // not for these commands
    const auto identity = engine.ReadBoxIdentity();
    ASSERT_TRUE(identity);
    EXPECT_EQ(AsText(*identity), wire.box.identity + "\x01\x02");
    EXPECT_EQ(wire.Frames(), (std::vector<std::string>{"55 AA 00 05 FF F0 0F", "55 AA 00 06 FF F9 5A A5",
                                                       "55 AA 00 06 FF F9 03 FC", "55 AA 00 06 FF F9 08 F7"}));
    EXPECT_EQ(Intervals(wire), (std::vector{50, 450, 350, 350}));
    EXPECT_EQ(wire.sent.back().address, (PortAddress{1, 19200}));
    EXPECT_FALSE(wire.IsOpen());
}

TEST_F(BoxEngineTest, ASilentBoxIsResetOnceBetweenTwoRoundsOfSelections)
{
    wire.box.settings.silent = 1;
    EXPECT_FALSE(engine.ReadBoxIdentity());
    // Ten selections are two rounds of five. The single reset between them shows as two frames,
    // because it tries a second time when the first goes unanswered.
    EXPECT_EQ(wire.Count("55 AA 00 05 FF F0 0F"), 10);
    EXPECT_EQ(wire.Count(kResetHex), 2);
    EXPECT_NEAR(wire.Now().count(), 20'000, 1000);
    EXPECT_FALSE(wire.IsOpen());
}

TEST_F(BoxEngineTest, ABoxLeftInADiagnosisTellsItsIdentityAfterAResetAndNeedNotAcknowledgeTheEnd)
{
    // Selects a make behind the engine's back, which leaves the box in a diagnosis before the
    // engine first speaks to it.
    wire.AskBox(Hex("55 AA 00 05 FF FA 03"));
    wire.box.settings.ignoreCommand = 0x08;
    EXPECT_TRUE(engine.ReadBoxIdentity());
    EXPECT_EQ(wire.Count(kResetHex), 1);
    EXPECT_EQ(wire.Count("55 AA 00 06 FF F9 08"), 10);
}

TEST_F(BoxEngineTest, AnIdentityThatLacksItsLastByteIsNone)
{
    wire.respond = [&](Bytes frame) {
        ByteVector reply = wire.AskBox(frame);
        // Only replies longer than 25 bytes are cut, so the short acknowledgements come through
        // whole and just the identity loses its end.
        reply.resize(std::min<std::size_t>(reply.size(), 25));
        return reply;
    };
    EXPECT_FALSE(engine.ReadBoxIdentity());
    EXPECT_EQ(wire.Count("55 AA 00 06 FF F9 03"), 10);
}

TEST_F(BoxEngineTest, AResetTellsASilentBoxFromAMissingPort)
{
    wire.box.settings.silent = 1;
    EXPECT_EQ(engine.ResetHardware(), hr::Fail);
    // 1050 ms is what a receive waits in vain. Three of those with their pauses put 3750 ms
    // between the two resets.
    EXPECT_EQ(Intervals(wire), (std::vector{250, 100 + 3 * (150 + 1050) + 50}));
    EXPECT_EQ(steps, 6);

    EXPECT_EQ(engine.ResetHardware(7), hr::OpenFailed);
    EXPECT_EQ(engine.ResetHardware(), hr::OpenFailed) << "COM7 is the last port now";
    wire.writable = false;
    EXPECT_EQ(engine.ResetHardware(1), hr::Fail);
    // Still 6: neither the missing ports nor the one that takes no bytes reported a step.
    EXPECT_EQ(steps, 6);
}

TEST_F(BoxEngineTest, AResetDropsLeftOverChatterBeforeItListensAgain)
{
    wire.respond = [&](Bytes frame) {
        // Nine bytes are more than the seven of a reset reply, so they would be read in its place
        // if they were kept. The real reply comes 400 ms later, and a single frame sent shows that
        // the first try heard it.
        wire.Arrive(Hex("01 02 03 04 05 06 07 08 09"));
        wire.Arrive(wire.AskBox(frame), 400ms);
        return ByteVector();
    };
    EXPECT_EQ(engine.ResetHardware(), hr::Ok);
    EXPECT_EQ(wire.sent.size(), 1u);
}

TEST_F(BoxEngineTest, TheSearchPassesOverMissingAndSilentPorts)
{
    // From 2 on, port 2 is missing, 3 is silent, 4 is missing and 5 answers. Port 1 has a box too
    // but lies outside the range, whose two ends both count, as the search from 6 to 6 shows.
    wire.ports = {1, 3, 5, 6};
    wire.respond = [&](Bytes frame) { return wire.sent.back().address.port == 3 ? ByteVector() : wire.AskBox(frame); };
    EXPECT_EQ(engine.SearchBoxPort(2, 30, 19200), 5);
    EXPECT_EQ(wire.sent.front().address.port, 3);
    EXPECT_EQ(engine.SearchBoxPort(2, 4, 19200), std::nullopt);
    EXPECT_EQ(engine.SearchBoxPort(6, 6, 19200), 6);
}

} // namespace
