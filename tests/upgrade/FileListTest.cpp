#include "upgrade/lists/FileList.h"
#include "upgrade/packages/PackageRules.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(FileList, TheCheckByteCountsALineEndOnce)
{
    const char check = static_cast<char>(2 * ('a' + ',' + 'b' + '\n'));
    EXPECT_EQ(ComposeFileList({"a,b", "a,b"}), check + std::string("\r\na,b\r\na,b\r\n"));
    EXPECT_EQ(ParseFileList(check + std::string("\na,b\na,b\n")), (Lines{"a,b", "a,b"}));
    EXPECT_FALSE(ParseFileList(check + std::string("\na,b\na,c\n")));
    EXPECT_FALSE(ParseFileList(""));
}

TEST(FileList, AnyByteCanBeTheCheckByte)
{
    for (const char check : {'\n', '\r', '\x1A', '\0'}) {
        const Lines lines{{'x', static_cast<char>(check - 'x' - '\n')}};
        const std::string body = lines[0] + "\r\n";
        EXPECT_EQ(ParseFileList(check + ("\r\n" + body)), lines) << int{check};
        EXPECT_EQ(ParseFileList(check + ("\n" + body)), lines) << int{check};
        if (check == '\n') {
            EXPECT_EQ(ParseFileList("\r\n\n" + body), lines) << "as written in text mode";
        }
    }
}

TEST(FileList, DatesMatchWithinThreeSecondsOfOneHour)
{
    const char* const installed = "2007.6.11. 9...5:7__307";
    EXPECT_TRUE(CompareFileDate(installed, "2007.6.11. 9...5:10__310"));
    for (const char* other : {"2007.6.11. 9...5:11__311", "2007.6.11. 10...5:7__307", "2007.6.11. 9...5:7", ""})
        EXPECT_FALSE(CompareFileDate(installed, other)) << other;
}

TEST(FileList, TheMapFollowsTheStateAndEndsWithItsField)
{
    const auto isCurrent = [](const ListLine& line) { return line.date == "now"; };
    ByteVector map{0xC0, 0x77};
    FillFileMap({"a,now", "b.exe,now", "c,now"}, isCurrent, map);
    EXPECT_EQ(map, (ByteVector{0xF4, 0x77}));

    for (const std::size_t count : {3988, 3989, 5000}) {
        map.assign(500, 0);
        FillFileMap(Lines(count, "a,now"), isCurrent, MutableBytes(map).first(499));
        EXPECT_EQ(GetMapBit(map, kMapIsWhole), count == 3988);
        EXPECT_EQ(map[498], count == 3988 ? 0xFE : 0xFF);
        EXPECT_EQ(map[499], 0);
    }
}

TEST(VersionFolders, AreRankedAsDecimalNumbers)
{
    EXPECT_GT(GetVersionNumber("V1.2"), GetVersionNumber("V1.10"));
    EXPECT_EQ(GetVersionNumber("V1.2b"), -1);
    EXPECT_EQ(GetVersionNumber("V"), 0);
}

} // namespace
