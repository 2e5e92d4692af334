#include "foundation/cipher/Keys.h"
#include "foundation/library/ArchiveFormat.h"
#include "foundation/library/TextLibrary.h"
#include "tests/support/Hex.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

std::optional<std::string> Search(const ByteVector& bytes, TextId id, bool enciphered = false)
{
    const auto library = TextLibrary::Open(bytes, enciphered);
    return library ? library->SearchId(id) : "does not open";
}

} // namespace

TEST(TextLibrary, ReadsThePlainForm)
{
    const ByteVector two = Hex("00000002 04  00000001 00000015  80000000 0000001A  0005 'one'  000C 'Speed' 00 'km/h'");
    EXPECT_EQ(Search(two, 1), "one");
    EXPECT_EQ(Search(two, 0x80000000), "Speed\0km/h"s);
    for (const TextId missing : {0U, 2U, 0xFFFFFFFF})
        EXPECT_EQ(Search(two, missing), std::nullopt);

    EXPECT_EQ(Search(Hex("00000001 02  1234 0000000B  0003 'x'"), 0x1234ABCD), "x");
}

TEST(TextLibrary, ReadsWcx2)
{
    const std::string rest = "00000000000000000000000000  00000001 04  00000007 00000021  0004 'hi'";
    EXPECT_EQ(Search(Hex("'WCX' 00020000" + rest), 7), "hi");
    for (const char* version : {"0002000A", "00030000", "00020001", "00050000"})
        EXPECT_EQ(Search(Hex("'WCX' "s + version + rest), 7), "does not open") << version;
}

TEST(TextLibrary, ReadsWcx5)
{
    // The table adds 1, so its inverse at i is i - 1 and the windows (23, 101, 178) start 16, 64 and B1.
    ByteWriter out;
    out.Append(Hex("'WCX' 00050000"));
    for (int i = 1; i <= 256; ++i)
        out.U8(i & 0xFF);
    out.Append(Hex("00010000 0002 0F F0"));
    out.Append(Hex("B1B2B3B5 B1"));       // 1 entry, ids of 4 bytes
    out.Append(Hex("1617181E 6465677B")); // id 7, at 0x11C
    out.Append(Hex("B1B7 6D 93 6B"));     // 5 bytes: "abc"
    EXPECT_EQ(Search(out.Data(), 7), "abc");
    EXPECT_EQ(Search(out.Data(), 8), std::nullopt);
}

TEST(TextLibrary, AnEmptyRecordIsMissingFromWcxAndVeryLargeLibraries)
{
    EXPECT_EQ(Search(Hex("00000001 04  00000007 0000000D  0002"), 7), "");
    EXPECT_EQ(Search(Hex("'WCX' 00020000 00000000000000000000000000  00000001 04  00000007 00000021  0002"), 7),
              std::nullopt);

    for (const std::uint32_t count : {15000U, 15001U}) {
        ByteWriter out;
        out.U32BE(count).U8(4);
        for (std::uint32_t id = 0; id < count; ++id)
            out.U32BE(id).U32BE(5 + count * 8);
        out.U16BE(2);
        EXPECT_EQ(Search(out.Data(), 7), count == 15000 ? std::optional<std::string>("") : std::nullopt) << count;
    }
}

TEST(TextLibrary, DeciphersIdsOffsetsAndTextsEachByItself)
{
    ByteVector bytes = Hex("00000001 04  00000007 0000000D  0004 'hi'");
    for (const auto& [offset, size] : {std::pair(5, 4), {9, 4}, {15, 2}})
        Rc4Crypt(std::span(bytes).subspan(offset, size), g_keys.text);
    EXPECT_EQ(Search(bytes, 7, true), "hi");
}

TEST(TextLibrary, DamageFindsNothing)
{
    for (const char* damaged : {
             "",
             "7FFFFFFF 04  00000007 0000000D  0004 'hi'",
             "00000001 00  00000007 0000000D  0004 'hi'",
             "00000001 05  0000000700 0000000E  0004 'hi'",
             "00000001 04  00000007 00000000  0004 'hi'",
             "00000001 04  00000007 FFFFFFFF  0004 'hi'",
             "00000001 04  00000007 0000000D  0001 'hi'",
             "00000001 04  00000007 0000000D  FFFF 'hi'",
         })
        EXPECT_EQ(Search(Hex(damaged), 7), std::nullopt) << damaged;
}

TEST(Archive, FindsAMemberInAPlainOrEncipheredDirectory)
{
    for (const bool enciphered : {false, true}) {
        ByteWriter out;
        out.Append(Hex("'ARCH' 00000000 02000000 60000000")).Zeros(12).U32LE(enciphered);
        out.Field("Skin_EN.DAT", 32).Append(Hex("20180000 11000000")).Zeros(20).Append(Hex("01000000"));
        out.Field("A name of exactly 32 characters.", 32).Append(Hex("40180000 05000000")).Zeros(24);
        ByteVector archive = out.Data();
        if (enciphered)
            TeaCrypt(std::span(archive).subspan(32), g_keys.directory, TeaMode::Encipher);

        const DatLibEntry skin = FindDatLibEntry(archive, "skin_en.dat").value();
        EXPECT_EQ(std::tuple(skin.offset, skin.size, skin.enciphered), std::tuple(6176, 17, true));
        EXPECT_EQ(FindDatLibEntry(archive, "A name of exactly 32 characters.DAT").value().offset, 6208U);
        EXPECT_FALSE(FindDatLibEntry(archive, "Skin_EN"));

        archive[8] = 3; // more entries than the file holds
        EXPECT_FALSE(FindDatLibEntry(archive, "skin_en.dat"));
    }
}
