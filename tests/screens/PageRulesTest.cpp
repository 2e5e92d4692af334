/*
 * Checks the parsing and the rules behind the pages without opening a window. When a count is too
 * high, the parsers take what is there. A row is made from its first value, which fixes whether it
 * is numeric, and StoreFrame then adds values to the numeric rows as long as the number of items
 * matches.
 */
#include "records/rows/DataStreamRows.h"
#include "screens/activetest/ActiveTestRequest.h"
#include "screens/dtc/TroubleCodeRequest.h"
#include "screens/select/StreamSelectRequest.h"
#include "screens/stream/DataStreamRules.h"
#include "tests/support/Hex.h"
#include "tests/support/PageRequests.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(PageRequests, AFalseCountYieldsWhatIsThere)
{
    // A last text without its final zero is kept.
    EXPECT_EQ(ParseStreamFrame(Hex("FFFF 00000001 '12' 00 00000002 'cut'")), (StreamFrame{{1, "12"}, {2, "cut"}}));
    EXPECT_EQ(ParseStreamFrame(Hex("0002 00000001 00 0000")), (StreamFrame{{1, ""}}));
    // The second code lacks one of its two texts and is dropped.
    EXPECT_EQ(ParseTroubleCodeRequest(Hex("FFFF 00000001 00000002 00 00 00000003 00")).size(), 1u);
    const ByteVector selection = RequestPacket(SPT_STREAM_SELECT_ID, Hex("0000 0003 00000001 FF"));
    // The map would begin after three ids, so FF counts as a piece of the second id and checks
    // nothing.
    EXPECT_EQ(ParseStreamSelectRequest(DiagPacket(selection)).checked, std::vector{false});
    const ByteVector activeTest = RequestPacket(SPT_ACTIVE_TEST, Hex("03 0000000000 00000001 FFFF"));
    EXPECT_EQ(ParseActiveTestRequest(DiagPacket(activeTest)).captionIds, std::vector<TextId>{1});
}

TEST(PageRequests, ALongValueIsCutWithoutLosingTheNextRow)
{
    // The text is cut at 127 characters but skipped whole, so the next id is read from the right
    // place.
    EXPECT_EQ(ParseStreamFrame(StreamPayload({{1, std::string(3000, 'x')}, {2, "7"}})),
              (StreamFrame{{1, std::string(127, 'x')}, {2, "7"}}));
}

TEST(PageRequests, ATroubleCodeCarriesItsTextTwice)
{
    const auto codes = ParseTroubleCodeRequest(Hex("0003 60100123 00000001 'P0123' 00 'xxxxx' 00"
                                                   "60104123 00000002 00 00  6010FF01 00000003 00 00"));
    EXPECT_EQ(codes, (std::vector<TroubleCode>{{0x60100123, 1}, {0x60104123, 2}, {0x6010FF01, 3}}));
    // The two highest bits of the low word choose P, C, B or U, and the next two give the first
    // digit: 9 is 10 01 in binary, which makes B1.
    for (const auto& [id, text] :
         {std::pair{0x60100F01u, "P0F01"}, {0x4123, "C0123"}, {0x9234, "B1234"}, {0xFF01, "U3F01"}})
        EXPECT_EQ(FormatTroubleCode(id), text);
}

TEST(PageRequests, ActiveTestRowsFollowAllCaptionsThoughNineAreUsed)
{
    const ByteVector packet =
        RequestPacket(SPT_ACTIVE_TEST, ActiveTestPayload(std::vector<TextId>(12, 5), {{7, "on"}}));
    const auto request = ParseActiveTestRequest(DiagPacket(packet));
    EXPECT_EQ(request.captionIds.size(), 9u);
    EXPECT_EQ(request.rows, (StreamFrame{{7, "on"}}));

    const ByteVector few = RequestPacket(SPT_ACTIVE_TEST, ActiveTestPayload({5, 6}, {{7, "on"}}));
    EXPECT_EQ(ParseActiveTestRequest(DiagPacket(few)).captionIds, (std::vector<TextId>{5, 6})); // not the row's id
}

TEST(DataStreamRows, TheFirstValueDecidesWhetherARowIsNumeric)
{
    // The last number counts the point too, so 12.34 gives 3. A point at either end of the text
    // gives 0.
    const std::tuple<const char*, bool, int> cases[] = {{"12.34", true, 3}, {"-5", true, 0}, {"", true, 0},
                                                        {" 3 ", true, 0},   {".5", true, 0}, {"12.", true, 0},
                                                        {"1.2V", false, 0}, {"ON", false, 0}};
    for (const auto& [text, numeric, decimals] : cases) {
        const DataStreamItem row = MakeDataStreamRow({1, text});
        EXPECT_EQ(std::pair(row.bGraph, row.nBitS), std::pair(numeric, decimals)) << text;
    }
}

TEST(DataStreamRows, RangesAreSplitAtTheFirstTilde)
{
    // A tilde in first place splits nothing, and the whole text becomes the minimum.
    const std::array<const char*, 3> cases[] = {{"10 ~ 20", "10", "20"}, {"~20", "~20", ""}, {" 5", " 5", ""}};
    for (const auto& [range, min, max] : cases) {
        DataStreamItem row;
        SetStdRange(row, range);
        EXPECT_EQ(row.Min, min);
        EXPECT_EQ(row.Max, max);
    }
    DataStreamItem row;
    SetRangeAndHelp(row, "1 ~ 2", std::string(800, 'h'));
    EXPECT_EQ(row.Help, std::string(766, 'h'));

    // The limits may come in either order, and both belong to the range.
    EXPECT_TRUE(IsInStdRange("20", "20", "10"));
    EXPECT_FALSE(IsInStdRange("21", "20", "10"));
    // An empty limit does not count as 0, or 5 would lie inside.
    EXPECT_FALSE(IsInStdRange("5", "", "5"));
}

TEST(DataStreamRows, OnlyNumericRowsOfAMatchingFrameAreStored)
{
    std::vector rows{MakeDataStreamRow({1, "1.5"}), MakeDataStreamRow({2, "ON"})};
    // Row 0 was numeric at first, so N/A is stored as 0; row 1 was not, so its 3 is left out.
    EXPECT_TRUE(StoreFrame(rows, {{1, "N/A"}, {2, "3"}}));
    EXPECT_FALSE(StoreFrame(rows, UniformFrame(3, "9")));
    // Sixty nines exceed the range of a float, and the stored value must still be finite.
    EXPECT_TRUE(StoreFrame(rows, UniformFrame(2, std::string(60, '9'))));

    EXPECT_EQ(rows[0].Queue.GetCount(), 2u);
    EXPECT_EQ(rows[0].Queue.GetAt(0), 0.f);
    EXPECT_TRUE(std::isfinite(rows[0].Queue.GetAt(1).value()));
    EXPECT_EQ(rows[1].Queue.GetCount(), 0u);
}

TEST(DataStreamReply, AModeLastsUntilAnExtendedFrameIsAnswered)
{
    DataStreamReply reply;
    reply.SetMode(2);
    // A plain answer carries the mode but does not use it up.
    EXPECT_EQ(reply.Take(false), Hex("00 02"));
    EXPECT_EQ(reply.Take(true), Hex("00 02"));
    EXPECT_EQ(reply.Take(true), Hex("00 00"));
}

TEST(DataStreamRules, MetersAndRangeText)
{
    EXPECT_EQ(MeterAngle(0, "15000"), 360);
    EXPECT_EQ(MeterAngle(1, "75"), 180);
    // A backslash followed by n in the help text becomes a line break, and empty limits leave
    // nothing after the label.
    EXPECT_EQ(FormatStdValueText("Range", "", "", "a\\nb"), "Range:\r\na\r\nb");
}
