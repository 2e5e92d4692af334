#include "foundation/paths/SafeName.h"
#include "tests/support/CodePage.h"

#include <gtest/gtest.h>

TEST(SafeName, NothingLeadsOutOfTheFolder)
{
    for (const char* path : {"", ".", "..", ".. ", "a\\..\\b", "../a", "\\a", "/a", "a\\\\b", "C:a", "a:stream", "a*",
                             "a\nb", "NUL", "x/com1.txt", "Con .dat"})
        EXPECT_FALSE(IsSafeRelativePath(path)) << path;
    for (const char* path : {"a.wav", "Car\\Motor/V1.0\\", ".\\a", "a..b", "COM10", "console.txt"})
        EXPECT_TRUE(IsSafeRelativePath(path)) << path;
    EXPECT_FALSE(IsSafeFileName("a\\b"));
}

TEST(SafeName, ASecondByteIsNoSeparator)
{
    const char* const name = "\xB3\\\xB7|.wav";
    EXPECT_FALSE(IsSafeFileName(name));
    const ScopedCodePage big5(950);
    EXPECT_TRUE(IsSafeFileName(name));
}
