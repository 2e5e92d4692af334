/*
 * Checks that a new program staged as Kavro.exe__ takes the place of Kavro.exe at the next start,
 * and that the old one runs on when it cannot. The fixture stages the file before each test.
 */
#include "platform/Process.h"
#include "tests/support/KavroDriver.h"

#include <gtest/gtest.h>

namespace {

class Replacement : public testing::Test
{
protected:
    // Bytes behind a program's end make it another file that still runs.
    Replacement() { files.Write(L"Kavro.exe__", newProgram); }

    void ExpectOneProgramRunning()
    {
        kavro.StartScreen();
        Eventually([&] { return kavro.Processes().size() == 1; });
        EXPECT_EQ(kavro.Processes(), std::vector<std::string>{"Kavro.exe"});
        EXPECT_FALSE(IsFile(files / L"Kavro.exe++"));
    }

    KavroDriver kavro;
    // The order of these members matters: files refers into kavro, and each text is built from the
    // member above it.
    const TestInstallation& files = kavro.installation;
    const std::string oldProgram = files.Read(L"Kavro.exe");
    const std::string newProgram = oldProgram + "next version";
};

TEST_F(Replacement, PutsTheStagedProgramInPlaceAndRunsItOnce)
{
    kavro.Launch();
    ExpectOneProgramRunning();
    // EXPECT_EQ would print both programs in full on a failure.
    EXPECT_TRUE(files.Read(L"Kavro.exe") == newProgram);
    EXPECT_FALSE(IsFile(files / L"Kavro.exe__"));

    const KernelHandle second = StartProgram(files / L"Kavro.exe");
    EXPECT_TRUE(Eventually([&] { return WaitForSingleObject(second.Get(), 0) == WAIT_OBJECT_0; }));
    kavro.Exit();
}

TEST_F(Replacement, ThatFailsRunsTheOldProgramAndSucceedsAtTheNextStart)
{
    {
        // Sharing for reading alone lets the program start but keeps its file from being renamed
        // or overwritten until the block ends.
        const KernelHandle inUse = OwnFileHandle(CreateFileW((files / L"Kavro.exe").c_str(), GENERIC_READ,
                                                             FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        kavro.Launch();
        ExpectOneProgramRunning();
        EXPECT_TRUE(files.Read(L"Kavro.exe") == oldProgram);
        kavro.Exit();
    }
    kavro.Launch();
    ExpectOneProgramRunning();
    EXPECT_TRUE(files.Read(L"Kavro.exe") == newProgram);
    kavro.Exit();
}

} // namespace
