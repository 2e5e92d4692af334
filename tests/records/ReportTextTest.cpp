/*
 * Pins down the layout of the text reports to the byte, and the arithmetic of columns and line
 * breaks for printed ones. The expected texts are put together from Times and Zeros, so that each
 * width can be read off as a sum. Tests with double-byte characters set code page 950, in which
 * kWide is one character of two bytes.
 */
#include "records/reports/ReportText.h"
#include "records/reports/ReportLayout.h"
#include "tests/support/CodePage.h"

#include <gtest/gtest.h>

namespace {

std::string Times(std::size_t count, std::string_view text = " ")
{
    std::string all;
    while (count--)
        all += text;
    return all;
}

std::string Zeros(std::size_t count)
{
    return std::string(count, '\0');
}

const std::string kRule = Times(80, "-") + "\r\n";
const std::string kWide = "\xA4\xA4";
const ReportListCopy kCodes{{"Code", "Text", "Status"}, {{"P0562", "Low", "Current"}}};

TEST(ReportText, TheSheetHasLinesOfEightyBytes)
{
    const ScopedCodePage big5(950);
    ReportListCopy codes = kCodes;
    codes.rows.push_back({"P1", Times(50, kWide)});
    // Each line has 80 bytes. In the last one the code and its tab take 3 and 38 wide characters
    // take 76, which makes 79. A 39th would be split, so a zero byte fills the line.
    EXPECT_EQ(FormatDtcSheet(codes), "Code\tText\t" + Zeros(70) + "\r\nP0562\tLow\t" + Zeros(70) + "\r\nP1\t" +
                                         Times(38, kWide) + Zeros(1) + "\r\n");
}

TEST(ReportText, TheTableOfCodesKeepsItsLeastWidths)
{
    // The title is centred: 80 - 5 leaves 75, which is 37 blanks on either side and a zero byte
    // for the odd one.
    EXPECT_EQ(FormatDtcTable("Codes", kCodes, 20, 60), Times(37) + "Codes" + Times(37) + Zeros(1) + "\r\n" + kRule +
                                                           "Code" + Times(16) + "Text" + Times(56) + "\r\n" + kRule +
                                                           "P0562" + Times(15) + "Low" + Times(57) + "\r\n");
    // The code column is raised from 10 to 20, and the text column keeps the other 90 of the 110
    // asked for.
    EXPECT_TRUE(
        FormatDtcTable("Codes", kCodes, 10, 100).ends_with("-\r\nP0562" + Times(15) + "Low" + Times(87) + "\r\n"));
}

TEST(ReportText, TheDataStreamReportIsLaidOutToTheByte)
{
    const ScopedCodePage big5(950);
    const ReportPrintJob job{
        .m_streamTable = {{"Name", "Value", "Unit"},
                          {{"Speed", "1700", "rpm"},
                           {Times(50, "n"), "1", Times(20, "u")},
                           {"x" + Times(30, kWide), "2"}}},
        .m_strVin = "V1",
        .m_vehicle = {"o", "m", "t", "a", "p", "i", "d"},
        .m_test = {"KAVRO", "V22.0", "vehicle", "serial", "A->B", "2026.1.2 3:4:5"},
        .m_labels = {
            "Report", {"D:", "V:", "C:", "S:", "Y:", "T:"}, "VIN", {"1", "2", "3", "4", "5", "6", "7"}, "Car"}};

    // The columns take 50, 15 and 15 bytes. A longer name is cut to at most 46 bytes and dots: the
    // n fill all 46, but x and the wide characters stop at 45, as one more would end at 47. The
    // value then starts one byte later, and the unit is cut to the 14 bytes left of 80.
    EXPECT_EQ(FormatDataStreamReport(job, "<codes>", "Data stream"),
              "\r\n\r\nReport\r\n" + kRule + "D:KAVRO\r\nV:V22.0\r\nY:A->B\r\nT:2026.1.2 3:4:5\r\n\r\n\r\nCar:\r\n" +
                  kRule + "VIN:V1\r\n1:o\r\n2:m\r\n3:t\r\n4:a\r\n5:p\r\n6:i\r\n7:d\r\n\r\n<codes>\r\n\r\n" + Times(34) +
                  "Data stream" + Times(35) + "\r\n" + kRule + "Name" + Times(46) + "Value" + Times(10) + "Unit" +
                  Times(11) + "\r\n" + kRule + "Speed" + Times(45) + "1700" + Times(11) + "rpm" + Times(12) + "\r\n" +
                  Times(46, "n") + "...  1" + Times(14) + Times(14, "u") + "\r\n" + "x" + Times(22, kWide) + "...   2" +
                  Times(28) + "\r\n");
}

TEST(ReportLayout, ColumnsShareThePage)
{
    // The shares are taken of 1900, which is 95 percent of the page, and rounded down: 1900 / 12
    // gives 158.
    EXPECT_EQ(ColumnWidths(2000, std::vector{1.f / 12, 7.f / 12, 5.f / 24, 1.f / 8}),
              (std::vector{158, 1108, 395, 237}));
    // These shares add up to more than 1, so the last column gets what is left: 2000 - 237 - 475 -
    // 950 = 338.
    EXPECT_EQ(ColumnWidths(2000, std::vector{.125f, .25f, .5f, .25f}), (std::vector{237, 475, 950, 338}));
}

TEST(ReportLayout, WrappingKeepsCharactersWhole)
{
    const ScopedCodePage big5(950);
    const auto widthOf = [](std::string_view character) { return static_cast<int>(character.size()) * 10; };
    // A line has to stay below the width: abc takes 30, and d would reach 40.
    EXPECT_EQ(WrapText("abcdefg", 40, widthOf), "abc\ndef\ng");
    EXPECT_EQ(WrapText("ab" + kWide + "c", 40, widthOf), "ab\n" + kWide + "c");
    // A character wider than the line still gets a line to itself.
    EXPECT_EQ(WrapText("a" + kWide, 1, widthOf), "a\n" + kWide);
    // Very long text is cut, here to 2046 bytes, which is 1023 whole characters.
    EXPECT_EQ(WrapText(Times(2000, kWide), 1000000, widthOf), Times(1023, kWide));
}

} // namespace
