// The files only: none of these can be started, which must never leave the user without a program.
#include "app/SelfReplacement.h"

#include "tests/support/Installation.h"

#include <gtest/gtest.h>

namespace {

class SelfReplacement : public testing::Test
{
protected:
    ScratchFolder folder;
    // The folder is declared first because these members write into it while they are being
    // constructed.
    const Path program = folder.Write(L"K.exe", "old");
    const Path staged = folder.Write(L"K.exe__", "new");
    const Path copy = folder.Write(L"K.exe++", "left over");
};

TEST_F(SelfReplacement, TheStagedFileGoesOnlyOnceItHasReplacedTheProgram)
{
    {
        // The handle shares reading only, so the program cannot be overwritten while it is open.
        // The block's end closes it before the second attempt.
        const KernelHandle inUse = OwnFileHandle(
            CreateFileW(program.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_TRUE(HandOverReplacement(copy, true));
    }
    EXPECT_EQ(folder.Read(L"K.exe") + folder.Read(L"K.exe__"), "oldnew");

    EXPECT_TRUE(HandOverReplacement(copy, true));
    EXPECT_EQ(folder.Read(L"K.exe"), "new");
    EXPECT_TRUE(IsMissing(staged));
}

TEST_F(SelfReplacement, TheOldProgramGoesOnWhenTheCopyDoesNotStart)
{
    // The file holds only the word "old" and cannot start, so the call reports failure and removes
    // the copy.
    EXPECT_FALSE(HandOverReplacement(program, false));
    EXPECT_EQ(folder.Read(L"K.exe"), "old");
    EXPECT_TRUE(IsMissing(copy));
}

TEST_F(SelfReplacement, AnExtensionInCapitalsTouchesNothing)
{
    // Windows finds the same file under either spelling, yet the capitals make the call refuse
    // before it touches the copy.
    EXPECT_FALSE(HandOverReplacement(folder / L"K.EXE", false));
    EXPECT_EQ(folder.Read(L"K.exe++"), "left over");
}

} // namespace
