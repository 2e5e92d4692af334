#include "box/download/MakeSelection.h"
#include "tests/box/Timeline.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr std::string_view kSelectBmw = "55 AA 00 05 FF FA 06";

struct MakeSelectionTest : testing::Test
{
    SelectResult Select(std::string_view family = "bmw") { return SelectMake(link, FindVehicleFamily(family)); }

    ScriptedWire wire;
    std::vector<LinkNotice> notices;
    DownloadLink link{wire.Wire(), [this](LinkNotice notice) { notices.push_back(notice); }, wire.stop.get_token()};
};

TEST(VehicleFamily, GivesTheCodesOfItsFolderInAnyCase)
{
    const std::tuple<const char*, int, int> cases[] = {
        {"buick", 1, 0x0A}, {"shty", 1, 0x08},  {"TOYOTA", 2, 0x00},  {"audi", 4, 0x0B},     {"BENZ", 5, 0x0C},
        {"bmw", 6, 0x0D},   {"eobd2", 7, 0x0A}, {"YqMazda", 7, 0x0A}, {"QUENTARA", 3, 0x0A}, {"BMW2", 3, 0x0A}};
    for (const auto& [name, make, program] : cases) {
        EXPECT_EQ(FindVehicleFamily(name).make, make) << name;
        EXPECT_EQ(FindVehicleFamily(name).program, program) << name;
    }
}

TEST_F(MakeSelectionTest, OneFrameAtTheConfiguredRateIsEnoughForASlowReply)
{
    wire.configured.baudRate = 9600;
    wire.byteTime = 30ms;
    EXPECT_EQ(Select("EOBD2"), SelectResult::Selected);
    EXPECT_EQ(wire.Frames(), std::vector<std::string>{"55 AA 00 05 FF FA 07"});
    EXPECT_EQ(wire.sent[0].time, 3005ms);
    EXPECT_EQ(wire.sent[0].address.baudRate, 9600);
    EXPECT_FALSE(wire.IsOpen());
}

TEST_F(MakeSelectionTest, EitherFormOfAlreadySelectedLeadsToOneReset)
{
    wire.box.settings.alreadySelected = 1;
    EXPECT_EQ(Select(), SelectResult::Selected);
    EXPECT_EQ(Select(), SelectResult::Selected); // now the box really has a make
    EXPECT_EQ(wire.Count(kSelectBmw), 4);
    EXPECT_EQ(wire.Count(kResetHex), 2);
}

TEST_F(MakeSelectionTest, AlreadySelectedFailsWhenTheResetDoes)
{
    wire.Script({"00 00 00 00 00 00 87"});
    EXPECT_EQ(Select(), SelectResult::Refused);
    EXPECT_EQ(wire.Count(kResetHex), 2);
}

TEST_F(MakeSelectionTest, ASecondAlreadySelectedCountsAsAFailedAttempt)
{
    wire.Script({"00 00 00 00 00 00 87", "55 AA 00 05 AA AA AA", "00 00 00 00 00 00 87"});
    EXPECT_EQ(Select(), SelectResult::Refused);
    EXPECT_EQ(wire.Count(kSelectBmw), 2);
    EXPECT_EQ(wire.Count(kResetHex), 1 + 5 * 2);
}

TEST_F(MakeSelectionTest, ASilentBoxFailsAfterSixResets)
{
    wire.box.settings.silent = 1;
    EXPECT_EQ(Select(), SelectResult::Refused);
    EXPECT_EQ(wire.Count(kSelectBmw), 1);
    EXPECT_EQ(wire.Count(kResetHex), 6 * 2);
    EXPECT_TRUE(notices.empty());
}

TEST_F(MakeSelectionTest, ABoxThatOnlyAcknowledgesResetsIsAskedUntilTheUserCancels)
{
    wire.box.settings.ignoreMake = 1;
    wire.stopAt = 60s;
    EXPECT_EQ(Select(), SelectResult::Abandoned);
    EXPECT_GT(wire.Count(kSelectBmw), 20);
    EXPECT_EQ(wire.Now(), wire.stopAt);
}

TEST_F(MakeSelectionTest, ACancelCutsAResetShort)
{
    wire.box.settings.silent = 1;
    wire.stopAt = 3s;
    EXPECT_EQ(Select(), SelectResult::Abandoned);
    EXPECT_EQ(wire.Now(), wire.stopAt);
    EXPECT_EQ(wire.Count(kResetHex), 1);
}

TEST_F(MakeSelectionTest, APortThatVanishesIsReportedOnce)
{
    wire.respond = [&](Bytes) {
        wire.ports = {};
        return ByteVector();
    };
    EXPECT_EQ(Select(), SelectResult::Abandoned);
    EXPECT_EQ(notices, std::vector{LinkNotice::PortMissing});
}

TEST_F(MakeSelectionTest, APortThatTakesNothingIsReportedAsOvertime)
{
    wire.writable = false;
    EXPECT_EQ(Select(), SelectResult::Unsent);
    EXPECT_EQ(notices, std::vector{LinkNotice::SendTimedOut});
    EXPECT_FALSE(wire.IsOpen());
}

} // namespace
