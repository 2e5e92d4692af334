// A diagnosis program that has gone wrong must not take the front end with it.
#include "res/dialogs/Main.h"
#include "tests/support/Hex.h"
#include "tests/support/KavroDriver.h"
#include "tests/support/PageRequests.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr int kPackets = 5000;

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

TEST(BadPackets, AreSurvived)
{
    KavroDriver kavro;
    kavro.StartScripted();
    BadPacketSource source;
    for (int i = 0; i < kPackets && !HasFailure(); ++i)
        kavro.SendPacket(source.Next());

    kavro.Request(SPT_MENU_ID, Hex("0000 0000 0003 01000001 01000002 01000003 00"));
    kavro.TakeAnswers();
    kavro.ChooseMenu("Trouble codes");
    EXPECT_EQ(kavro.NextAnswer(), Answer(SPT_MENU_ID, "0001 0001"));
}

} // namespace
