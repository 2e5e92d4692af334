/*
 * Checks the byte format of recorded runs, the bounded sample buffer and the plain text layout of
 * a running file. Records are encoded and parsed back, with '@' as the end mark of texts and
 * numbers stored as four bytes, low byte first. CRunningText keeps state between calls: Head sets
 * the columns, Line counts records and time, and Summary reports both.
 */
#include "records/running/RunningText.h"
#include "records/running/RunRecordFormat.h"
#include "records/running/SampleBuffer.h"
#include "tests/support/CodePage.h"
#include "tests/support/Hex.h"

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

TEST(RunRecordFormat, NoTextBreaksTheHeader)
{
    const ScopedCodePage big5(950);
    EXPECT_EQ(EncodeRecordHeader({"a", "", 1, -2}), Hex("'a@ @' 01 00 00 00 FE FF FF FF"));

    // A text can't hold the end mark, so '@' becomes a space, but 0x40 as the trail byte of a Big5
    // character stays. A lone lead byte at the end becomes a space too, or it would swallow the
    // '@' after it.
    const std::pair<std::string, std::string> cases[] = {{"a@b", "a b"}, {"\xA4\x40", "\xA4\x40"}, {"a\xA4", "a "}};
    for (const auto& [written, read] : cases) {
        const ByteVector file = EncodeRecordHeader({written, written, 3, 4});
        EXPECT_EQ(ParseRunRecord(file).value().header, (RunRecordHeader{read, read, 3, 4}));
        EXPECT_EQ(ParseTexts(EncodeTexts(Texts{written, "", "x"}), 0, 9), (Texts{read, "x"}));
    }
}

TEST(RunRecordFormat, ReadsOnlyWhatIsThere)
{
    EXPECT_FALSE(ParseRunRecord(Hex("'name@unit'")));
    EXPECT_EQ(ParseRunRecord(Hex("'n@u@' 07 00 00 00")).value().header, (RunRecordHeader{"n", "u", 7, 0}));

    // Ten bytes hold the samples 1.0 and 3.5 and two spare bytes, which are dropped.
    const ByteVector floats = Hex("00 00 80 3F 00 00 60 40 00 00");
    EXPECT_EQ(ParseSamples(floats, 1, 100), std::vector{3.5F});
    EXPECT_EQ(ParseSamples(floats, 0, 1), std::vector{1.0F});
    EXPECT_FALSE(ParseSamples(floats, 3, 1));

    EXPECT_EQ(ParseTexts(Hex("'a@b@c@cut'"), 1, 5), (Texts{"b", "c"}));
    EXPECT_FALSE(ParseTexts(Hex("'a@'"), 2, 5));
    EXPECT_EQ(ParseTexts(AsBytes(std::string(500, 'x') + "@"), 0, 1), Texts{std::string(63, 'x')});
}

TEST(SampleBuffer, KeepsTheFirstSamples)
{
    CSampleBuffer buffer;
    buffer.SetCapacity(2);
    EXPECT_FALSE(buffer.GetMin());
    EXPECT_TRUE(buffer.Push(3) && buffer.Push(-1));
    EXPECT_FALSE(buffer.Push(9));
    EXPECT_EQ(buffer.GetMin(), -1);
    EXPECT_EQ(buffer.GetMax(), 3);
    EXPECT_FALSE(buffer.GetAt(2));
}

TEST(RunningText, LaysOutHeadLinesAndSummary)
{
    CRunningText text;
    const RunningTextColumn columns[] = {{" Engine speed ", "rpm"}, {"Fan", " "}};
    EXPECT_EQ(text.Head({" V ", "7", "Lin", "today"}, "Title", {"Name", "Unit"}, columns),
              "\r\nAbstract:\r\n\r\nVIN: V\r\nID: 7\r\nOwner: Lin\r\nData & time: today\r\n\r\n"
              "       Title        \r\n--------------------\r\n"
              "Name    Engine speed  Fan   \r\nUnit    rpm                 \r\n");
    EXPECT_TRUE(text.Summary(5).ends_with("Summary:0 Records, 0 ms, 0 ms per Record\r\n"));
    EXPECT_EQ(text.Line(0xFFFFFFF0, Texts{"900", "ON"}), "0 ms    900           ON    \r\n");
    // The clock is 32 bits and wraps: from 0xFFFFFFF0 to 84 is 16 + 84 = 100 ms. The third cell
    // has no column and is left out, while a text wider than its column isn't cut.
    EXPECT_EQ(text.Line(84, Texts{"950", "Running", "surplus"}), "100     950           Running\r\n");
    EXPECT_EQ(text.Summary(184),
              "\r\n" + std::string(80, '_') + "\r\nSummary:2 Records, 200 ms, 100 ms per Record\r\n");
}

TEST(RunningText, MakesAFileNameOfAnyId)
{
    const ScopedCodePage big5(950);
    EXPECT_EQ(RunningFilePrefix("..\\a/<>:\"|?*\tb\xB3\x5C"), "DSRUN_.. a         b\xB3\x5C_");
}
