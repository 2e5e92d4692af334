#include "foundation/cipher/Keys.h"
#include "tests/support/Hex.h"
#include "upgrade/server/Replies.h"
#include "upgrade/server/UpgradeRequest.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

ByteVector At(Bytes frame, std::size_t offset, std::size_t count)
{
    return Copy(frame.subspan(offset, count));
}

TEST(Frames, EveryFieldIsInItsPlace)
{
    const std::string data(600, 'r');
    const PACKET_EX_MOTOR frame = BuildPacketEx(FrameType::ProgramQuery, {.hwid = "ID",
                                                                          .verifyCode = "a user name that is cut",
                                                                          .version = {0x0201, 0x0123},
                                                                          .data = data,
                                                                          .extData = "x",
                                                                          .password = "pw"});
    EXPECT_EQ(At(frame, 0, 8), Hex("55 AA 02 C3 24 'ID' 00"));
    EXPECT_EQ(At(frame, 23, 23), Hex("00 'a user name that' 00 00 02 01 23 'r'"));
    EXPECT_EQ(At(frame, 556, 10), Hex("'rx' 00 00 00 00 00 'pw' 00"));
    EXPECT_EQ(At(BuildPacket(FrameType::ShortBoxQuery, {.password = "pw"}), 0, 5), Hex("55 AA 02 29 17"));
}

TEST(Frames, TheCheckByteLeavesOutItsNeighbourTheRecordAndTheCipher)
{
    const std::string lastOfText = std::string(126, '\0') + "\x10\x20";
    PACKET_EX_MOTOR frame = BuildPacketEx(FrameType::ProgramQuery, {.hwid = "\x01", .extText = lastOfText});
    CUpgradeRequest(frame).SetQuery();
    EncipherPacketExFields(frame);
    EXPECT_EQ(frame[711], 0x11);

    const std::string lastOfResult = std::string(510, '\0') + "\x10\x20";
    EXPECT_EQ(BuildPacket(FrameType::ShortBoxQuery, {.hwid = "\x01", .data = lastOfResult})[557], 0x11);
}

TEST(Frames, EachSecretFieldStartsTheKeystreamAnew)
{
    ByteVector stream(20);
    Rc4Crypt(stream, g_keys.longFrame);
    for (const int type : {30, 36, 37, 38, 39, 40, 41, 42}) {
        PACKET_EX_MOTOR frame = BuildPacketEx(static_cast<FrameType>(type), {});
        EncipherPacketExFields(frame);
        EXPECT_EQ(At(frame, 5, 19), At(stream, 0, 19));
        EXPECT_EQ(At(frame, 24, 16), At(stream, 0, 16));
        EXPECT_EQ(At(frame, 40, 523), ByteVector(523));
        EXPECT_EQ(At(frame, 563, 20), type % 2 == 0 && type != 42 ? stream : ByteVector(20)) << type;
    }
}

TEST(Replies, WordsAndHeaders)
{
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"Na", 0x8007000D}, {"reg", 0x800704DC}, {"OVER", 0x80070103}, {"no", 0x80070057}, {"nope", 0}, {"", 0}};
    for (const auto& [text, result] : cases) {
        PACKET_EX_MOTOR frame = BuildPacketEx(FrameType::FirmwareQuery, {.data = text});
        EXPECT_EQ(ParseHardUpgradeReply(frame), static_cast<HResult>(result)) << text;
    }
    PACKET_EX_MOTOR frame = BuildPacketEx(FrameType::MotorQuery, {});
    EXPECT_EQ(ParseHardUpgradeReply(frame), hr::Fail);
}

TEST(Replies, VersionTexts)
{
    EXPECT_EQ(ParseVersionText("2.13"), (Version{2, 13}));
    EXPECT_EQ(ParseVersionText("0213"), (Version{2, 13}));
    EXPECT_EQ(ParseVersionText("12.300"), (Version{12, 44}));
    EXPECT_EQ(ParseVersionText("1.5"), std::nullopt);
}

TEST(Replies, ATextEndsWithItsField)
{
    const std::string endless(512, 'u');
    const PACKET_EX_MOTOR frame = BuildPacketEx(FrameType::ProgramQuery, {.data = endless, .extData = "beyond"});
    EXPECT_EQ(GetResultText(frame, 3).size(), 509U);
}

TEST(Replies, APackageReplyHasBothTextsEndedWithinItsField)
{
    const std::string url = "0123456789abcdefhttp://x/p.zip\0"s;
    const struct
    {
        std::string data;
        std::optional<int> nextLine; // -1: the reply is broken
    } cases[] = {
        {url + "12\0"s, 12},
        {url + "packeted_file_end\0"s, std::nullopt},
        {url + std::string(512, '7'), -1},
        {std::string(512, 'u'), -1},
    };
    for (const auto& c : cases) {
        const PACKET_EX_MOTOR frame = BuildPacketEx(FrameType::ProgramQuery, {.data = c.data, .extData = "beyond"});
        const std::optional<PackageReply> reply = ParsePackageReply(frame, 16);
        ASSERT_EQ(reply.has_value(), c.nextLine != -1) << c.data.substr(16, 30);
        if (reply) {
            EXPECT_EQ(reply->url, "http://x/p.zip");
            EXPECT_EQ(reply->nextLine, c.nextLine);
        }
    }
}

TEST(RequestRecord, RewritesOnlyItsOwnBytes)
{
    const std::string received(30, '#');
    PACKET_EX_MOTOR frame = BuildPacketEx(FrameType::ProgramQuery, {.data = received});
    CUpgradeRequest request(frame);
    EXPECT_EQ(request.GetPcPathKey(), "pcpath");

    request.SetUrlQuery("12");
    EXPECT_EQ(At(frame, 45, 20), Hex("'pt:' 00 'quentara' 00 80 '##12' 00 '#'"));
    EXPECT_EQ(request.GetPayload().size(), 499U);
    EXPECT_EQ(request.GetPcPathKey(), "pcpath_quentara");
}

TEST(RequestRecord, AnUntaggedRecordStartsWithItsState)
{
    for (const std::string& result : {"\x80"s, "pt:x"s, "PT:"s}) {
        PACKET_EX_MOTOR frame = BuildPacketEx(FrameType::ProgramQuery, {.data = result});
        EXPECT_FALSE(CUpgradeRequest(frame).HasTag());
        EXPECT_EQ(static_cast<int>(CUpgradeRequest(frame).GetState()), frame[45] >> 6);
    }
}

} // namespace
