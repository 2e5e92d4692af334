#include "records/dtc/DtcNames.h"

#include <gtest/gtest.h>

TEST(DtcNames, PacksACodeIntoAnId)
{
    EXPECT_EQ(PackDtcId("6010", "P0123", false), 0x60100123U);
    EXPECT_EQ(PackDtcId("6010", "c0123", false), 0x60104123U);
    EXPECT_EQ(PackDtcId("A010", "U3FFF", true), 0xA010FFFFU);
    EXPECT_EQ(PackDtcId("A010", "12", true), 0xA010000CU);
    EXPECT_EQ(PackDtcId("6010", "12", false), 0x60100012U);
    EXPECT_EQ(GetBrandFromDtcId(0x70100123), "DTCLib\\KYMCO\\");
    EXPECT_EQ(GetBrandFromDtcId(0x11100123), "DTCLib\\SYM\\");
}

TEST(DtcNames, ReadsEntriesAndMovieNames)
{
    const std::tuple<const char*, std::uint32_t, const char*> entries[] = {
        {"6010,SYM RX 110", 0x6010, "SYM RX 110"}, {" 0x6011; \" A, B \" ", 0x6011, "A, B"}, {"6012", 0x6012, "6012"}};
    for (const auto& [value, id, name] : entries) {
        EXPECT_EQ(ParseDtcEntry(value).value().id, id);
        EXPECT_EQ(ParseDtcEntry(value).value().name, name);
    }
    EXPECT_FALSE(ParseDtcEntry(",name") || ParseDtcEntry(" "));

    EXPECT_EQ(CodeOfMovie("6010-P0123_en.SWF"), "P0123");
    EXPECT_EQ(CodeOfMovie("6010-P01_23.swf"), "P01_23");
    EXPECT_EQ(CodeOfMovie("6010"), "");
}

TEST(DtcNames, ListsEachCodeOfTheMoviesOnce)
{
    using Names = std::vector<std::string>;
    // In the order in which the file system gives them.
    EXPECT_EQ(CodesOfMovies({"6010-P0123.swf", "6010-P0123_EN.swf", "6010-p0123_CN.SWF", "6010-P012.swf"}),
              (Names{"P0123", "P012"}));
    EXPECT_EQ(CodesOfMovies({"6010-P01234.swf", "6010-P0123_EN.swf", "6010-.swf"}), (Names{"P01234", "P0123"}));
    EXPECT_EQ(CodesOfMovies({"0000-0001.swf", "0000-0001_EN.swf"}), Names());
}
