#include "app/dialogs/InputRequest.h"
#include "foundation/link/DiagPacket.h"
#include "tests/support/Hex.h"

#include <gtest/gtest.h>

TEST(InputRequest, AnIntegerIsSentExactlyOrNotAtAll)
{
    EXPECT_EQ(EncodeInputAnswer(SPT_INPUTBOX_TEXT, "000123"), Hex("0000007B"));
    EXPECT_EQ(EncodeInputAnswer(SPT_INPUTBOX_TEXT, "2147483647"), Hex("7FFFFFFF"));
    EXPECT_EQ(EncodeInputAnswer(SPT_INPUTBOX_TEXT, "-2"), Hex("FFFFFFFE"));
    EXPECT_EQ(EncodeInputAnswer(SPT_INPUTBOX_TEXT, " +5 "), Hex("00000005"));
    for (const char* text : {"", "2147483648", "99999999999999999999999", "12x", "+", "+-5", "++5"})
        EXPECT_EQ(EncodeInputAnswer(SPT_INPUTBOX_TEXT, text), std::nullopt) << text;
}

TEST(InputRequest, TheNumberFilterJudgesTheWholeText)
{
    const struct
    {
        const char *before, *after;
        std::size_t decimals;
        const char* kept;
    } cases[] = {
        {"1.23", "1.234", 2, "1.23"}, {"1.2", "1.2.", 2, "1.2"}, {"", ".", 2, ""},         {"", "-", 2, "-"},
        {"1", "1-", 2, "1"},          {"1", "1 ", 2, "1"},       {"1", "1.", 0, "1"},      {"1.5", ".5", 2, ".5"},
        {"", "-12.345", 1, "-12.3"},  {"", "1e5", 2, ""},        {"1234", "x", 2, "1234"}, {"12", "", 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterNumberInput(c.before, c.after, c.decimals), c.kept) << c.after;
}
