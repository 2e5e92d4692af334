/*
 * Exercises the code that touches files: settings, deciphering in place, the log and the splitting
 * of paths. Each test that writes does so in a folder of its own, and several hold a file open to
 * force a failure. What they share is the rule that a failed change leaves the old contents whole.
 */
#include "foundation/cipher/FileCipher.h"
#include "foundation/cipher/Keys.h"
#include "foundation/ini/IniFile.h"
#include "foundation/ini/IniImage.h"
#include "foundation/Log.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "tests/support/Installation.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Lets others read a file, but neither write nor replace it.
KernelHandle Hold(const Path& path, DWORD sharing = FILE_SHARE_READ)
{
    // A sharing mode of 0 shuts out readers as well. The file stays blocked until the returned
    // handle is destroyed.
    return OwnFileHandle(CreateFileW(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr));
}

} // namespace

TEST(IniFile, OnlyASetterCreatesTheFileAndTheSystemReadsIt)
{
    const ScratchFolder folder;
    const Path path = folder / L"a.ini";
    // Reading a missing file gives the default and must not create the file.
    EXPECT_EQ(IniGetInt("A", "k", 5, path), 5);
    EXPECT_FALSE(FileExists(path));

    EXPECT_TRUE(IniSetInt("A", "k", 1, path));
    EXPECT_TRUE(Profile(path).SetInt("B", "k", 2));
    // Section B already follows A, so the new key has to be inserted in the middle of the file
    // without damaging B.
    EXPECT_TRUE(IniSetInt("A", "added", 3, path));
    EXPECT_EQ(Profile(path).GetInt("A", "added", 0), 3);
    EXPECT_EQ(IniGetInt("B", "k", 0, path), 2);
}

TEST(IniFile, AFailedChangeLeavesTheFileAndNothingElse)
{
    const ScratchFolder folder;
    const Path path = folder.Write(L"a.ini", "[A]\r\nk=1\r\n");
    // With 0 the file cannot even be read; with FILE_SHARE_READ it can be read, but the change
    // cannot be stored. The handle is released after each pass, so the contents can be checked
    // afterwards.
    for (const DWORD sharing : {0, FILE_SHARE_READ}) {
        const KernelHandle held = Hold(path, sharing);
        EXPECT_FALSE(IniSetInt("A", "k", 2, path));
    }
    EXPECT_EQ(folder.Read(L"a.ini"), "[A]\r\nk=1\r\n");
    // One entry in the folder means that no temporary file was left behind.
    EXPECT_EQ(FindFiles(folder / L"*").size(), 1U);
}

TEST(IniFile, ThreadsLoseNoChangeUnderALongPath)
{
    const ScratchFolder folder;
    // Two folder names of 150 characters take the path beyond the usual Windows limit of 260.
    const Path path = folder.Write(Path(150, L'a') + L"\\" + Path(150, L'b') + L"\\c.ini", "");
    std::vector<std::jthread> threads;
    for (int key = 0; key < 16; ++key)
        threads.emplace_back([&, key] { IniSetInt("A", std::to_string(key), key, path); });
    // Destroying the threads joins them, so all 16 writes have ended before the first read.
    threads.clear();
    for (int key = 0; key < 16; ++key)
        EXPECT_EQ(IniGetInt("A", std::to_string(key), -1, path), key);
}

TEST(DecipherFile, IsItsOwnInverseUnderTheConfiguredKeyAndReportsFailure)
{
    const ScratchFolder folder;
    // Zeros turn into the bare keystream, whose first four bytes are compared below. Deciphering a
    // second time brings the zeros back.
    const Path path = folder.Write(L"a.bin", std::string(4, '\0'));
    LoadKeys(folder.Write(L"keys.ini", "[Keys]\r\nFileKey=0102030405060708090a0b0c0d0e0f10\r\n"));
    EXPECT_TRUE(DecipherFile(path));
    EXPECT_EQ(folder.Read(L"a.bin"), "\x9a\xc7\xcc\x9a");
    EXPECT_TRUE(DecipherFile(path));
    LoadKeys({});

    const KernelHandle held = Hold(path);
    // A file that is held open and one that is missing must both be reported as failures, and the
    // held one keeps its contents.
    EXPECT_FALSE(DecipherFile(path));
    EXPECT_FALSE(DecipherFile(folder / L"missing"));
    EXPECT_EQ(folder.Read(L"a.bin"), std::string(4, '\0'));
}

TEST(Keys, TheShippedConfigurationHoldsTheBuiltInOnes)
{
    const TestInstallation installation;
    const IniImage shipped(installation.Read(L"Config\\Config.ini"));
    // The default "(none)" makes a key that is absent from the shipped file fail under its own
    // name.
    for (const auto& [name, text] : KeySettings(CipherKeys()))
        EXPECT_EQ(shipped.GetString(kKeysSection, name, "(none)"), text) << name;
}

TEST(Log, StartsAFileOrContinuesTheFirstSmallOne)
{
    const TestInstallation installation;
    LogWrite(LogLevel::Error, "D:\\work\\pack", 120, "code %d", 7);
    // Closing makes the next write choose its file anew.
    LogClose();
    const auto created = FindFiles(installation / L"log\\log_[*-*-*].txt");
    ASSERT_EQ(created.size(), 1U);

    // This file sorts before the one just created but is too large to be continued. The next entry
    // therefore goes into the created file, and log_0.txt is gone afterwards.
    installation.Write(L"log\\log_0.txt", std::string(1232534, 'x'));
    // A level without a name of its own is written as "other". Both kinds of slash are cut from
    // the source path, here and in the first entry.
    LogWrite(static_cast<LogLevel>(3), "src/a.cpp", 1, "again");

    const std::string log = installation.Read(L"log\\" + created[0].name);
    EXPECT_NE(log.find("  pack,line:120: [error] code 7\r\n\r\n\r\n-------------------\r\n"), std::string::npos);
    EXPECT_TRUE(log.ends_with("  a.cpp,line:1: [other] again\r\n"));
    EXPECT_FALSE(FileExists(installation / L"log\\log_0.txt"));
}

TEST(Paths, SeparatorsAndParts)
{
    EXPECT_EQ(AddBackslash(L""), L"");
    EXPECT_EQ(AddBackslash(L"C:\\A"), L"C:\\A\\");
    EXPECT_EQ(AddBackslash(L"C:/A/"), L"C:/A/");
    // Only one separator is removed, even where two stand at the end.
    EXPECT_EQ(StripBackslash(L"C:\\A//"), L"C:\\A/");
    EXPECT_EQ(GetFileNamePart(L"C:/A/功.txt"), L"功.txt");
    EXPECT_EQ(GetFileNamePart(L"C:\\A\\"), L"");
    // The folder part is also normalised: "A\\..\\B" becomes "B".
    EXPECT_EQ(GetFolderPart(L"C:\\A\\..\\B\\c"), L"C:\\B\\");
}
