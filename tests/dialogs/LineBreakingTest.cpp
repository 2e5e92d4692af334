#include "ui/textwindow/LineBreaking.h"
#include "platform/Unicode.h"
#include "tests/support/CodePage.h"

#include <gtest/gtest.h>

using Lines = std::vector<std::string>;

TEST(LineBreaking, SplitsAtRealAndEscapedBreaks)
{
    for (const char* text : {"a\nb", "a\r\nb\n", "a\rb", "a\\nb", "a\\r\\nb", "a\\rb"})
        EXPECT_EQ(SplitAtBreaks(text), (Lines{"a", "b"})) << text;
    EXPECT_EQ(SplitAtBreaks("a\\b\n\nc"), (Lines{"a\\b", "", "c"}));

    const ScopedCodePage big5(950);
    EXPECT_EQ(SplitAtBreaks("\xB3\\n"), Lines{"\xB3\\n"});
}

TEST(LineBreaking, BreaksByTheRulesOfTheLanguage)
{
    const ScopedCodePage gbk(936);
    // A Latin letter is 1 wide and a Chinese character 2; the character that reaches 10 overflows.
    const struct
    {
        bool chinese;
        bool join;
        const wchar_t* text;
        const wchar_t* lines;
    } cases[] = {
        {false, false, L"one two   three\n\n\tfour", L"one two   |three|four|"},
        {false, false, L"check the battery", L"check the |battery|"},
        {false, false, L"abcdefghijklmnopqrst", L"abcdefghi|jklmnopqr|st|"},
        {false, false, L"一二三四五六", L"一二三四|五六|"},
        {false, true, L"ab\r\ncd", L"ab  cd|"},
        {true, true, L"ab\r\ncd", L"abcd|"},
        {true, false, L"一二三四五六", L"一二三四|五六|"},
        {true, false, L"一二三四，五", L"一二三|四，五|"},
        {true, false, L"hello abc.", L"hello |abc.|"},
        {true, false, L"abcde-fghij", L"abcde-|fghij|"},
        {true, false, L"一二三a(五)", L"一二|三a(五)|"},
        {true, false, L"一二三ab),", L"一二三ab)|,|"},
        {true, false, L"abcdefghijkl", L"abcdefgh|ijkl|"},
    };
    for (const auto& c : cases) {
        std::wstring lines;
        for (const std::string& line :
             BreakTextLines(ToText(c.text), {10, [](wchar_t w) { return w < 0x80 ? 1 : 2; }, c.chinese, c.join}))
            lines += ToWide(line) + L"|";
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(LineBreaking, KnowsTheOpeningBracketsOfBothWidths)
{
    std::wstring text = L"a（）《》(){}<>[]一";
    std::erase_if(text, std::not_fn(IsFullOpeningBracket));
    EXPECT_EQ(text, L"（《({<[");
}
