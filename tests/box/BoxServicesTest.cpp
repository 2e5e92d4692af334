// The services through the real port, against the simulated box at line speed.
#include "box/BoxServices.h"
#include "foundation/paths/ProgramPaths.h"
#include "tests/support/SimulatedBox.h"

#include <gtest/gtest.h>

namespace {

struct BoxServices : testing::Test
{
    TestInstallation installation;
};

TEST_F(BoxServices, TheIdentityComesInUpperCaseAlsoWhenItArrivesInPieces)
{
    // The box sits on port 4, so it is found only if the setting is obeyed.
    AppProfile().SetInt(kSettings, "ComPort", 4);
    const SimulatedBox box(4, {"identity=abCdef0123456789z", "gap=40"});
    EXPECT_EQ(GetHardWareID(), "ABCDEF0123456789Z");
    EXPECT_EQ(box.Area(), 0);
    EXPECT_EQ(box.RefusedFrames(), 0);
}

TEST_F(BoxServices, AResetTellsSuccessSilenceAndAMissingPortApart)
{
    // No simulated box exists yet, so there is no port to open; making one below brings the port
    // into being.
    EXPECT_EQ(ResetBox(), hr::OpenFailed);
    EXPECT_EQ(GetHardWareID(), std::nullopt);

    const SimulatedBox box;
    EXPECT_EQ(ResetBox(), hr::Ok);
    EXPECT_EQ(box.Resets(), 1);

    // Silences the same box while its port stays, which must give Fail and not OpenFailed.
    box.Set("silent=1");
    int steps = 0;
    EXPECT_EQ(ResetBox(kAsConfigured, kAsConfigured, [&] { ++steps; }), hr::Fail);
    EXPECT_EQ(steps, 6);
}

TEST_F(BoxServices, AResetEndsWhenThePortVanishesUnderIt)
{
    const SimulatedBox box(1, {"unplug-at=1"});
    // The port could still be opened the first time, so its loss counts as a failure; the second
    // time it is already gone.
    EXPECT_EQ(ResetBox(), hr::Fail);
    EXPECT_EQ(ResetBox(), hr::OpenFailed);
}

TEST_F(BoxServices, TheSearchFindsTheLowestPortWithABox)
{
    EXPECT_EQ(SearchBoxComPort(2, 30, kBoxBaudRate), std::nullopt);
    const SimulatedBox below(1), first(11), second(30);
    EXPECT_EQ(SearchBoxComPort(2, 30, kBoxBaudRate), 11);
    // The box on port 1 lies below the range, and the one on 30 is not reached once 11 has
    // answered, so neither may have received a frame.
    EXPECT_TRUE(below.Frames().empty() && second.Frames().empty());
}

} // namespace
