// A diagnosis program that has gone wrong must not take the front end with it.
#include "res/dialogs/Main.h"
#include "tests/support/Hex.h"
#include "tests/support/KavroDriver.h"
#include "tests/support/PageRequests.h"
#include "tests/support/ResourceUsage.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The same seed everywhere, so a shorter run sends the first packets of the long one.
constexpr int kPackets = KAVRO_BAD_PACKETS;
constexpr int kWarmUp = kPackets / 10; // by then every kind of page has been built once

// What the program may gain over the rest of the run: an open box more than at the first look, and the heap's
// own growth. A leak of one object in a hundred packets goes over either count.
constexpr ResourceUsage kAllowed{.gdiObjects = 16, .userObjects = 16, .kilobytes = 8192};

// Every type that shows something; the others end the diagnosis or have no payload.
constexpr int kTypes[] = {SPT_MENU_ID,          SPT_TROUBLE_CODE_ID,  SPT_STREAM_SELECT_ID, SPT_DATASTREAM_ID,
                          SPT_NOBUTTONBOX_TEXT, SPT_MESSAGEBOX_TEXT,  SPT_INPUTBOX_TEXT,    SPT_INPUTSTRING,
                          SPT_ACTIVE_TEST,      SPT_SHOW_PICTURE,     SPT_DATASTREAM_EX,    SPT_INPUT_NUMBER_EX,
                          SPT_INPUTSTRING_EX,   SPT_COUNTDOWNBOX_TEXT};

class BadPacketSource
{
public:
    // Types come in runs, so that pages get further frames too.
    ByteVector Next()
    {
        if (Below(8) == 0)
            m_type = kTypes[Below(std::size(kTypes))];

        ByteVector payload = Below(2) ? Noise(Below(20) ? Below(64) : kDiagPayloadSize) : Truncated();
        if (Below(20) != 0)
            KeepCountSmall(payload);
        return ByteWriter().U16BE(Below(0x10000)).U8(0).U8(m_type).Append(payload).Data();
    }

private:
    std::size_t Below(std::size_t limit) { return m_random() % limit; }

    ByteVector Noise(std::size_t size)
    {
        const bool withZeros = Below(2);
        ByteVector bytes(size);
        for (std::uint8_t& byte : bytes)
            byte = withZeros && Below(6) == 0 ? 0 : 1 + Below(255);
        return bytes;
    }

    ByteVector Truncated()
    {
        const StreamFrame frame = UniformFrame(Below(6), std::to_string(Below(20000)), 0x02000001);
        ByteVector payload =
            m_type == SPT_ACTIVE_TEST ? ActiveTestPayload(std::vector<TextId>(Below(12)), frame) : StreamPayload(frame);
        payload.resize(Below(payload.size() + 1));
        return payload;
    }

    // A random count fills a list with a thousand rows. Some of those prove the point.
    void KeepCountSmall(ByteVector& payload)
    {
        const std::size_t offset = m_type == SPT_STREAM_SELECT_ID ? 2 : m_type == SPT_MENU_ID ? 4 : 0;
        payload.resize(std::max(payload.size(), offset + 2));
        payload[offset] = m_type == SPT_ACTIVE_TEST ? payload[offset] % 16 : 0;
        payload[offset + 1] %= 16;
    }

    std::mt19937 m_random{2024};
    int m_type = SPT_DATASTREAM_ID;
};

// After the packets, the same menu, so that what the program holds is looked at on the same page each time.
ResourceUsage UsageOnTheMenu(KavroDriver& kavro)
{
    kavro.Request(SPT_MENU_ID, Hex("0000 0000 0003 01000001 01000002 01000003 00"));
    kavro.TakeAnswers();
    return MeasureResources(kavro.Process());
}

TEST(BadPackets, AreSurvivedWithNothingLeaked)
{
    KavroDriver kavro;
    kavro.StartScripted();
    BadPacketSource source;
    ResourceUsage first;
    for (int i = 0; i < kPackets && !HasFailure(); ++i) {
        if (i == kWarmUp)
            first = UsageOnTheMenu(kavro);
        kavro.SendPacket(source.Next());
    }

    const ResourceUsage last = UsageOnTheMenu(kavro);
    std::printf("After %d packets: %s; after %d: %s\n", kWarmUp, testing::PrintToString(first).c_str(), kPackets,
                testing::PrintToString(last).c_str());
    EXPECT_GT(first.gdiObjects, 0u);
    EXPECT_GT(first.userObjects, 0u);
    EXPECT_LE(last.gdiObjects, first.gdiObjects + kAllowed.gdiObjects);
    EXPECT_LE(last.userObjects, first.userObjects + kAllowed.userObjects);
    EXPECT_LE(last.kilobytes, first.kilobytes + kAllowed.kilobytes);

    kavro.ChooseMenu("Trouble codes");
    EXPECT_EQ(kavro.NextAnswer(), Answer(SPT_MENU_ID, "0001 0001"));
}

} // namespace
