#include "box/download/ProgramDownload.h"
#include "tests/box/Timeline.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct ProgramDownloadTest : testing::Test
{
    bool Download(std::size_t size, const DownloadReports& reports = {})
    {
        return DownloadProgram(link, FindVehicleFamily("Audi"), ByteVector(size, 0x42), reports);
    }

    ScriptedWire wire;
    std::vector<LinkNotice> notices;
    DownloadLink link{wire.Wire(), [this](LinkNotice notice) { notices.push_back(notice); }, wire.stop.get_token()};
};

TEST_F(ProgramDownloadTest, SendsWholePagesAndReportsVersionAndProgress)
{
    BoxVersion version;
    std::vector<std::pair<int, int>> progress;
    ASSERT_TRUE(Download(300, {.version = [&](const BoxVersion& read) { version = read; },
                               .progress = [&](int sent, int range) { progress.emplace_back(sent, range); }}));

    ByteVector expected(300, 0x42);
    expected.resize(512);
    EXPECT_EQ(wire.box.GetState().program, expected);
    EXPECT_EQ(wire.sent[0].frame, "55 AA 00 05 FF 00 0B");
    EXPECT_EQ(wire.sent[3].frame, "00 03 04 02 05");
    EXPECT_EQ(Intervals(wire), (std::vector{5, 5, 10, 205, 105, 55, 105, 105}));
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(std::tie(version.software, version.serialNumber, version.year, version.month, version.day),
              std::tuple("2.7", "kv26demo0000", 2024, 3, 15));
}

TEST_F(ProgramDownloadTest, FailsWithItsSelectAPageOrTheEnd)
{
    wire.writable = false;
    EXPECT_FALSE(Download(600));
    wire.writable = true;

    wire.box.settings.failPage = 2;
    EXPECT_FALSE(Download(600));
    EXPECT_EQ(wire.Count("01 02 06"), 2);
    EXPECT_EQ(wire.Count("00 02 07"), 0);

    wire.box.settings = {.ignoreCommand = BOX_CMD_END};
    EXPECT_FALSE(Download(600));
    EXPECT_EQ(wire.Count("00 02 07"), 10);
    EXPECT_FALSE(wire.IsOpen());
}

TEST_F(ProgramDownloadTest, TakesAtMost255Pages)
{
    EXPECT_FALSE(Download(255 * 256 + 1));
    EXPECT_TRUE(wire.sent.empty());
    EXPECT_TRUE(Download(255 * 256));
}

TEST_F(ProgramDownloadTest, CallsASilentLoaderUntilTheUserCancels)
{
    wire.box.settings.silent = 1;
    wire.stopAt = 30s;
    EXPECT_FALSE(Download(10));
    EXPECT_EQ(wire.sent.back().frame, "55");
    EXPECT_TRUE(notices.empty());
}

TEST_F(ProgramDownloadTest, AVersionRecordIsNoLongerThanWhatArrived)
{
    wire.Script({"00", "AA", "", "FF FF 01 02 41 42"});
    EXPECT_EQ(link.HandShakeBox(), Hex("FF FF 01 02 41 42"));
    wire.Script({"AA", "00 03 01"});
    EXPECT_EQ(link.HandShakeBox(), std::nullopt);

    const BoxVersion shorter = ParseBoxVersion(Hex("00 17 01 02 30 31 32 33 34 35 36 37 38 39 01 09 01 02 03"));
    EXPECT_EQ(std::tie(shorter.box, shorter.serialNumber, shorter.year, shorter.month, shorter.day),
              std::tuple("0.23", "0123456789", 2019, 12, 30));
}

TEST_F(ProgramDownloadTest, ReceiveFrameLooksForTheSyncBytesInTheFirstHundred)
{
    wire.Open(1, kBoxBaudRate);
    wire.Arrive(Hex("AA 13 55 55 AA 01 02 03"), 1500ms);
    EXPECT_EQ(ToHex(link.ReceiveFrame(4).bytes), "55 AA 01 02");

    wire.Arrive(ByteWriter().Zeros(100).Append(kFrameSync).Data());
    EXPECT_EQ(link.ReceiveFrame(2).status, Transfer::TimedOut);
}

TEST_F(ProgramDownloadTest, TheSwitchCommandGoesOutAt2400Baud)
{
    EXPECT_TRUE(link.SendSwitchCommand(BoxSwitch::Out));
    EXPECT_EQ(wire.Frames(), std::vector{ToHex(AsBytes("0SWITCHO"))});
    EXPECT_EQ(wire.sent[0].address.baudRate, 2400);
    EXPECT_EQ(wire.Now(), 1500ms);

    wire.ports = {};
    EXPECT_FALSE(link.SendSwitchCommand(BoxSwitch::In));
    EXPECT_EQ(notices, std::vector{LinkNotice::SwitchPortMissing});
}

} // namespace
