/*
 * Checks the text rules of vehicle records: which vehicle numbers may serve as file and section
 * names, how a stored row splits and joins, and how profile text is edited and read. The tests
 * work on strings alone, two of them under code page 950.
 */
#include "foundation/ini/ProfileText.h"
#include "records/vehicles/VehicleData.h"
#include "tests/support/CodePage.h"

#include <gtest/gtest.h>

namespace {

TEST(Vin, MustBeFitToNameAFileAndASection)
{
    const ScopedCodePage big5(950);
    // The bytes B3 5C and A5 5D are two Big5 characters, though their trail bytes equal a
    // backslash and a bracket.
    for (const char* vin :
         {"LQTC125F0R0000042", "7", "AB-123 CD", "B.X 12", "a=b;c", "Base1", "\xB3\x5C\xA5\x5D", "AB~1.2", "ABCDEFG~1"})
        EXPECT_TRUE(IsValidVin(vin)) << vin;
    for (const char* vin : {"", "..", "..\\x", "a/b", "C:x", "a*", "a?", "[a", "a]", "a\nb", "nul", "COM1", "bASE",
                            "vehicles", "Base ", "LQTC12~1", "LQTC~JMI"})
        EXPECT_FALSE(IsValidVin(vin)) << vin;
}

TEST(StoredRow, SplitsAtItsFirstTwoSeparators)
{
    EXPECT_EQ(SplitTestRow("a||b||"), (TestRow{"a", "b", ""}));
    EXPECT_EQ(SplitTestRow("||b"), (TestRow{"", "b", ""}));
    EXPECT_EQ(SplitTestRow("a|b"), (TestRow{"a|b", "", ""}));
    EXPECT_EQ(SplitTestRow("a||b||c||d"), (TestRow{"a", "b", "c||d"}));

    // Under Big5 the trail byte 0x7C equals a bar, so the joined text starts A5 7C 7C 7C. A search
    // by bytes would split after A5.
    const ScopedCodePage big5(950);
    const TestRow endsInBar{"\xA5\x7C", "1", "V"};
    EXPECT_EQ(SplitTestRow(JoinTestRow(endsInBar)), endsInBar);
}

TEST(ProfileText, ChangesOnlyWhatItIsTold)
{
    ProfileText text("; note\r\n [One] \r\n key = old \r\nother=1\r\n\r\n[Two]\nkey=2");
    text.Set("ONE", {{"Key", "new"}, {"added", "a\r\nevil=1\n[Three]"}});
    text.Set("Four", {{"key", ""}});
    EXPECT_EQ(text.Text(), "; note\r\n [One] \r\nKey=new\r\nother=1\r\nadded=a  evil=1 [Three]\r\n\r\n[Two]\nkey=2\r\n"
                           "[Four]\r\nkey=\r\n");
}

TEST(ProfileText, AListEndsAtItsCountWhateverThatIs)
{
    using List = std::vector<std::string>;
    const ProfileSection section =
        ProfileText("[s]\nhuge=2000000000\ntwo=2\nbad=-1\nV10=k\nv2=c\nV0=a\nV01=x\nV=y\n").Section("s");
    // Indexes 0, 2 and 10 are found in numeric order despite the gaps; V01 doesn't count as index
    // 1.
    EXPECT_EQ(section.GetList("V", "huge"), (List{"a", "c", "k"}));
    EXPECT_EQ(section.GetList("V", "two"), List{"a"});
    EXPECT_EQ(section.GetList("V", "bad"), List());
}

} // namespace
