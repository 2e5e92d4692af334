#include "foundation/library/TextLookup.h"
#include "res/TextIds.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedWire.h"
#include "upgrade/boxprogram/BoxProgramUpdate.h"
#include "upgrade/boxprogram/IapFrames.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

struct BoxProgram : testing::Test
{
    // The user agrees, and then switches the box on.
    bool Ask()
    {
        if (agreements-- <= 0)
            return false;
        if (powersUp && wire.IsOpen())
            wire.Arrive(Hex("AA 55 FF 00 00 00 03"), 300ms);
        return true;
    }

    void Run(unsigned parts, const std::string& startAddress = "")
    {
        IapLoader loader(link,
                         {.log = [this](const std::string& text, bool endLine) { log += text + (endLine ? "\n" : ""); },
                          .showProgress = [this](int percent) { progress.push_back(percent); },
                          .ask = [this](const std::string&) { return Ask(); },
                          .stop = wire.stop.get_token()});
        RunBoxUpgrade(loader, {.parts = parts, .startAddress = startAddress});
    }

    void Offer(const Path& name, const std::string& content) const
    {
        installation.Write(L"TEXT.BIN\\" + name, content);
    }
    bool Logged(TextId text, const std::string& more = "") const
    {
        return log.find(LoadText(text) + more + "\n") != log.npos;
    }
    std::string Flashed(int area) const
    {
        const auto& flashed = wire.box.GetState().flashed;
        return flashed.contains(area) ? std::string(AsText(flashed.at(area))) : "untouched";
    }

    TestInstallation installation;
    ScriptedWire wire;
    UpdataLink link{wire.Wire(), [] {}};
    int agreements = 100;
    bool powersUp = true;
    std::string log;
    std::vector<int> progress;
};

} // namespace

TEST(IapFrames, AreBuiltAndChecked)
{
    EXPECT_EQ(BuildIapCommand(0x04, 3), Hex("55 AA 04 00 03 F8 03"));
    EXPECT_TRUE(CheckIapReply(Hex("AA 55 02 00 00 FD 03")) && CheckBoxReply(Hex("55 AA 02 00 00 FD 03")));
    for (const char* bad : {"55 AA 02 00 00 FD 03", "AA 55 02 00 01 FD 03", "AA 55 FF"})
        EXPECT_FALSE(CheckIapReply(Hex(bad))) << bad;
    for (const auto& [address, skipped] :
         {std::pair(" 0X30000", 3), {"196608", 3}, {"4194304", 31}, {"", 0}, {"-1", 0}})
        EXPECT_EQ(CountSkippedFiles(address), skipped) << address;
}

TEST_F(BoxProgram, WritesEachGroupAtItsBaudRateAndRefusesBadFilesBeforeErasing)
{
    Offer(L"MCU.BIN", std::string(600, 'm'));
    Offer(L"MCU1.bin", "");
    Offer(L"MCU2.bin", std::string(65536, 'x'));
    Offer(L"MCU3.bin", std::string(65535, 'e'));
    Offer(L"3.bin", "passed over");
    Offer(L"4.bin", "data");
    Run(7, "0x30000");

    EXPECT_EQ(Flashed(BoxModel::kMainProgramArea), std::string(600, 'm'));
    EXPECT_EQ(Flashed(BoxModel::kExternalCodeArea + 2), std::string(65535, 'e'));
    EXPECT_EQ(Flashed(BoxModel::kNumberedFileArea + 3), "data");
    EXPECT_EQ(wire.box.GetState().flashed.size(), 3U);
    EXPECT_TRUE(Logged(IDT_IAP_CODE_FAILED, "1!") && Logged(IDT_IAP_CODE_FAILED, "2!") &&
                Logged(IDT_IAP_DATA_WRITTEN, "4!"));

    // The main program: erased, announced, three blocks by a step of 80 / 3, confirmed, left.
    const auto erased = std::ranges::find(progress, 15);
    ASSERT_GE(progress.end() - erased, 8);
    EXPECT_EQ(std::vector(erased, erased + 8), (std::vector{15, 8, 20, 46, 72, 98, 90, 100}));
    EXPECT_EQ(wire.Count("55 AA 06 02 58"), 1);
    EXPECT_EQ(wire.Count("55 AA 03 02 02"), 1);
    EXPECT_EQ(wire.Count("55 AA 02"), 2);
    EXPECT_EQ(wire.sent.front().address.baudRate, 38400);
    EXPECT_EQ(wire.sent.back().address.baudRate, 19200);
    EXPECT_FALSE(wire.IsOpen());
}

TEST_F(BoxProgram, AFailedMainProgramEndsTheRunWithItsReason)
{
    const struct
    {
        const char* setting;
        TextId reason;
        const char* frame;
        int sent;
    } cases[] = {
        {"silent=1", IDT_IAP_NO_ANSWER, "55 AA 81", 1000},
        {"ignore-command=0x03", IDT_IAP_NO_ANSWER, "55 AA 03", 10},
        {"ignore-command=0x06", IDT_COMMUNICATION_FAILED, "55 AA 06", 10},
        {"fail-page=1", IDT_IAP_NOT_RECEIVED, "55 AA 06", 1},
        {"ignore-command=0x02", IDT_FAILED, "55 AA 02", 10},
    };
    Offer(L"MCU.BIN", "program");
    for (const auto& c : cases) {
        wire.box = {};
        wire.box.Set(c.setting);
        wire.sent.clear();
        log.clear();
        Run(7);
        EXPECT_TRUE(log.ends_with(LoadText(c.reason) + "\n" + LoadText(IDT_IAP_MAIN_FAILED) + "\n")) << c.setting;
        EXPECT_EQ(wire.Count(c.frame), c.sent) << c.setting;
    }
}

TEST_F(BoxProgram, NothingIsSentWhenTheUserDeclinesOrTheBoxIsNeverSwitchedOn)
{
    Offer(L"MCU.BIN", "program");
    Offer(L"1.bin", "data");
    powersUp = false;
    agreements = 2;
    Run(7);
    EXPECT_TRUE(Logged(IDT_IAP_MAIN_FAILED));
    EXPECT_EQ(wire.Now(), 2 * 5000 * 5ms);

    Run(IAP_NUMBERED_FILES);
    EXPECT_TRUE(Logged(IDT_IAP_DATA_ENDS));
    EXPECT_TRUE(wire.sent.empty());
}

TEST_F(BoxProgram, AStopFinishesTheFileAtHandAndLeavesTheLoader)
{
    Offer(L"1.bin", "first");
    Offer(L"2.bin", "second");
    wire.respond = [this](Bytes frame) {
        if (HasByte(frame, 2, IAP_ERASE_DATA))
            wire.stop.request_stop();
        return wire.AskBox(frame);
    };
    Run(IAP_NUMBERED_FILES);
    EXPECT_EQ(Flashed(BoxModel::kNumberedFileArea), "first");
    EXPECT_EQ(Flashed(BoxModel::kNumberedFileArea + 1), "untouched");
    EXPECT_EQ(wire.Frames().back(), "55 AA 02 00 00 FD 03");
}

TEST_F(BoxProgram, SectionsAreWrittenOnceEvenWhenTheirResetIsNotAcknowledged)
{
    std::wstring statuses;
    const auto update = [&] {
        statuses.clear();
        return link.UpdateAllSections(installation / L"TEXT.BIN",
                                      {[&](const wchar_t* s) { statuses += s; }, [](int, int) {}});
    };
    Offer(L"3.bin", std::string(128, 's'));
    wire.box.Set("ignore-command=0x08");
    EXPECT_TRUE(update());
    EXPECT_EQ(statuses, L"正准备升级，请稍候...正在升级...系统复位出错!升级完成!");
    EXPECT_EQ(Flashed(0x0B), std::string(128, 's'));

    Offer(L"4.BIN", "x");
    wire.box.Set("fault=1");
    EXPECT_FALSE(update());
    EXPECT_TRUE(statuses.ends_with(L"读硬件故障码!升级失败!"));
    EXPECT_EQ(wire.Count("55 AA 00 05 FF F0 0B"), 1);

    EXPECT_EQ(link.ResetHardware(), hr::Ok);
    wire.Script({});
    const Milliseconds start = wire.Now();
    EXPECT_EQ(link.ResetHardware(), hr::Fail);
    EXPECT_GE(wire.Now() - start, 9s); // each receive waits its full second
}

TEST_F(BoxProgram, AStopEndsSectionFlashingBetweenTwoSections)
{
    Offer(L"1.BIN", std::string(128, 'a'));
    Offer(L"2.BIN", std::string(128, 'b'));
    std::stop_source stop;
    wire.respond = [&](Bytes frame) {
        if (HasByte(frame, 6, 0x07)) // the end of the first section
            stop.request_stop();
        return wire.AskBox(frame);
    };
    std::wstring statuses;
    EXPECT_FALSE(link.UpdateAllSections(installation / L"TEXT.BIN",
                                        {[&](const wchar_t* s) { statuses += s; }, [](int, int) {}}, stop.get_token()));
    EXPECT_EQ(Flashed(0x08), std::string(128, 'a'));
    EXPECT_EQ(Flashed(0x09), "untouched");
    EXPECT_TRUE(statuses.ends_with(L"正在升级...升级失败!"));
}

TEST_F(BoxProgram, WhereOnlyTheCodeIsTestedAShortReplyIsEnough)
{
    wire.respond = [this](Bytes frame) { return HasByte(frame, 2, IAP_EXIT) ? Hex("AA 55 02") : wire.AskBox(frame); };
    Run(IAP_NUMBERED_FILES);
    EXPECT_EQ(wire.Count("55 AA 02"), 1);
    EXPECT_TRUE(log.ends_with(LoadText(IDT_IAP_LEAVING) + "\n" + LoadText(IDT_DONE) + "\n")) << log;
}
