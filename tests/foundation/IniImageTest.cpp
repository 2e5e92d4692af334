/*
 * Pins down the grammar of the settings text in memory, which differs in places from the usual
 * one. The first test reads the same key as a number and as a string, the second compares the
 * whole text after a write, and the third covers two-byte characters.
 */
#include "foundation/ini/IniImage.h"
#include "tests/support/CodePage.h"

#include <gtest/gtest.h>

TEST(IniImage, ReadsByItsOwnGrammar)
{
    // The defaults are -1 and "?". Names are matched exactly, including case and spaces. An empty
    // CRLF line ends a section, but a following header alone does not. A value without a line end
    // can be read as a number but not as a string, and a semicolon cuts a value, leaving the space
    // before it.
    const struct
    {
        const char* file;
        int number;
        const char* text;
    } cases[] = {
        {"", -1, "?"},
        {"[A]\r\nk=3\r\n", 3, "3"},
        {"[a]\r\nk=3\r\n", -1, "?"},
        {"[A]\r\nK=3\r\nk =4\r\nkk=5\r\n", -1, "?"},
        {"[A]\r\nk=\r\n", -1, "?"},
        {"[A]\r\nk= 3\r\n", -1, "?"},
        {"[A]\r\nk=-3 ;note\r\n", -3, "-3 "},
        {"[A]\r\nk=x7\r\n", 0, "x7"},
        {"[A]\r\nk=7", 7, "?"},
        {"[A]\r\nk=", 0, "?"},
        {"[A\r\nk=1\r\n", 1, "1"},
        {"[A]\r\nx=1\r\n[B]\r\nk=2\r\n", 2, "2"},
        {"[A]\r\nx=1\r\n\r\n[B]\r\nk=2\r\n", -1, "?"},
        {"[A]\r\n x=1\r\nk=2\r\n", -1, "?"},
        {"[A]\nx=1\n\nk=2\n", 2, "2"},
        {"[A]\r\nk=1\r\n\r\n[A]\r\nk=2\r\n", 1, "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IniImage(c.file).GetInt("A", "k", -1), c.number) << c.file;
        EXPECT_EQ(IniImage(c.file).GetString("A", "k", "?"), c.text) << c.file;
    }
}

TEST(IniImage, WritesIntoItsOwnSectionOnALineOfItsOwn)
{
    // A missing section is added at the end after an empty line. A new key goes behind the last
    // line of its section, before the next header, and a last line without an end gets one first.
    // Replacing a value keeps the note from the semicolon on.
    const std::pair<const char*, const char*> cases[] = {
        {"", "\r\n[A]\r\nk=v\r\n"},
        {"a=1\r\n", "a=1\r\n\r\n[A]\r\nk=v\r\n"},
        {"[A]\r\nx=1\r\n\r\n[B]\r\n", "[A]\r\nx=1\r\nk=v\r\n\r\n[B]\r\n"},
        {"[A]\r\nk=long ;c\r\n", "[A]\r\nk=v;c\r\n"},
        {"[A]\r\nk=7", "[A]\r\nk=v\r\n"},
        {"[A]\r\nx=7", "[A]\r\nx=7\r\nk=v\r\n"},
        {"[A]\r\nx=1\r\n[B]\r\nk=2\r\n", "[A]\r\nx=1\r\nk=v\r\n[B]\r\nk=2\r\n"},
    };
    for (const auto& [before, after] : cases) {
        IniImage image(before);
        image.SetString("A", "k", "v");
        EXPECT_EQ(image.Text(), after);
    }
}

TEST(IniImage, ASecondByteDoesNotEndAValue)
{
    const ScopedCodePage big5(950);
    // In Big5 the byte A4 takes the following "]" as its second half, so that one belongs to the
    // value. The next "]" stands alone and ends it.
    EXPECT_EQ(IniImage("[A]\r\nk=\xA4]x]y\r\n").GetString("A", "k", ""), "\xA4]x");
}
