/*
 * Checks text functions that work on bytes in the active code page, with characters whose second
 * byte looks like plain ASCII.
 */
#include "tests/support/CodePage.h"

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

TEST(Text, KeepsDoubleByteCharactersWhole)
{
    const ScopedCodePage big5(950);
    const std::string text = "\xA4@@\xB3\\\\\xA4z"; // three characters that end in "@", "\" and "z"
    EXPECT_EQ(SplitText(text, "@"), (Texts{"\xA4@", "\xB3\\\\\xA4z"}));
    EXPECT_EQ(FindAnyOf(text, "\\"), 5U);
    EXPECT_EQ(FindLastOf(text, "z@"), 2U);
    // Positions count from 1 here, while FindAnyOf counts from 0.
    EXPECT_EQ(FindCharPos(text, '@'), 3);
    EXPECT_EQ(ReplaceText(text, "\\", "/"), "\xA4@@\xB3\\/\xA4z");
    EXPECT_EQ(UpperCase(text + "z"), text + "Z");
    // Four bytes would end in the middle of the second double-byte character, so 3 are kept, and
    // PadText fills the fourth with a blank.
    EXPECT_EQ(CutText(text, 4), "\xA4@@");
    EXPECT_EQ(PadText(text, 4), "\xA4@@ ");
    EXPECT_EQ(SplitLines("a\xA4\r\n\nb\n"), (Texts{"a\xA4", "", "b"}));
}

TEST(Text, FindsACharacterWithinTheGivenBytes)
{
    const std::string_view text = "ab:c";
    EXPECT_EQ(FindCharPos(text, ':'), 3);
    EXPECT_EQ(FindCharPos(text.substr(0, 2), ':'), -1);
    EXPECT_EQ(FindCharPos({}, ':'), -1);
}

TEST(Text, ReadsTheLeadingNumber)
{
    EXPECT_EQ(ParseInt(" -12x"), -12);
    // A number too large for an int stops at the largest one.
    EXPECT_EQ(ParseInt("99999999999999999999"), 2147483647);
    EXPECT_EQ(ParseDouble(" 12.5V"), 12.5);
    for (const char* text : {"", "N/A", "nan", "inf", "0x1F"})
        EXPECT_EQ(ParseDouble(text), 0) << text;
}
