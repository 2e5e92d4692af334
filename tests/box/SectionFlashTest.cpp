#include "box/firmware/SectionFlash.h"
#include "box/commands/BoxCommands.h"
#include "tests/box/Timeline.h"

#include <gtest/gtest.h>

namespace {

struct Bench : ScriptedWire
{
    FlashResult Flash(std::size_t size, const FlashOptions& options = {})
    {
        return FlashSection(link, 3, ByteVector(size, 0x42), options);
    }

    BoxLink link{Wire(), box::kCommandTiming, {.open = [this] { return Open(1, kBoxBaudRate); }}};
};

TEST(SectionFlash, FillsUpTheLastPageAndKeepsTheAgreedPauses)
{
    Bench bench;
    ASSERT_EQ(bench.Flash(200), FlashResult::Written);

    ByteVector expected(200, 0x42);
    expected.resize(256, 0xFF);
    EXPECT_EQ(bench.box.GetState().flashed.at(0x0B), expected);
    EXPECT_EQ(bench.box.GetState().area, 0);
    // Select, handshake, fault codes, page count, start address, two pages, end, reset.
    EXPECT_EQ(Intervals(bench), (std::vector{50, 5350, 400, 400, 200, 150, 200, 300, 250}));
}

TEST(SectionFlash, TakesFromNoneTo255Pages)
{
    for (const std::size_t size : {0, 32640}) {
        Bench bench;
        ASSERT_EQ(bench.Flash(size), FlashResult::Written);
        EXPECT_EQ(bench.box.GetState().flashed.at(0x0B).size(), size);
    }
    Bench bench;
    EXPECT_EQ(bench.Flash(32641), FlashResult::TooLarge);
    EXPECT_TRUE(bench.sent.empty());
}

TEST(SectionFlash, EachStepHasItsTriesAndItsFailure)
{
    const std::tuple<const char*, FlashResult, int> cases[] = {
        {"ignore-command=0x5A", FlashResult::NoHandshake, 10},
        {"ignore-command=2", FlashResult::HardwareFault, 10}, // silence is not "no fault"
        {"fault=3", FlashResult::HardwareFault, 10},
        {"ignore-command=4", FlashResult::PageCountRefused, 10},
        {"ignore-command=5", FlashResult::StartAddressRefused, 10},
        {"fail-page=2", FlashResult::PageRefused, 20},
        {"ignore-command=7", FlashResult::EndRefused, 10},
        {"ignore-command=8", FlashResult::ResetRefused, 10},
    };
    for (const auto& [setting, result, tries] : cases) {
        Bench bench;
        ASSERT_TRUE(bench.box.Set(setting));
        EXPECT_EQ(bench.Flash(200), result) << setting;
        EXPECT_EQ(bench.Count(bench.sent.back().frame), tries) << setting;
        EXPECT_FALSE(bench.IsOpen());
    }
}

TEST(SectionFlash, GoesOnAfterAnUnansweredSelect)
{
    Bench bench;
    bench.respond = [&](Bytes frame) {
        const ByteVector reply = bench.AskBox(frame);
        return frame.size() == 7 ? ByteVector() : reply;
    };
    std::vector<FlashEvent> events;
    EXPECT_EQ(bench.Flash(1, {.report = [&](FlashEvent event) { events.push_back(event); }}), FlashResult::Written);
    EXPECT_EQ(bench.Count("55 AA 00 05 FF F0 0B"), 10);
    using enum FlashEvent;
    EXPECT_EQ(events, (std::vector{SelectUnanswered, Switching, Switched, FirstPageDue, PageWritten}));
}

TEST(SectionFlash, APageThatCannotBeSentIsNotTriedAgain)
{
    Bench bench;
    const auto unplug = [&](FlashEvent event) { bench.writable = event != FlashEvent::PageWritten; };
    EXPECT_EQ(bench.Flash(200, {.report = unplug}), FlashResult::PageRefused);
    EXPECT_LT(bench.Now() - bench.sent.back().time, Milliseconds(2500));
}

} // namespace
