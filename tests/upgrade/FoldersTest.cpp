#include "tests/upgrade/UpgradeTest.h"
#include "upgrade/lists/FileList.h"
#include "upgrade/lists/FolderLists.h"
#include "upgrade/packages/OldVersions.h"

namespace {

TEST(FolderLists, AFolderIsCurrentAgainstItsOwnListUntilItChanges)
{
    const ScratchFolder scratch;
    for (const wchar_t* name : {L"a.dat", L"b.exe", L"c\\d\\e.dat", L"c\\Thumbs.db", L"f.dat", L"g.dat"})
        scratch.Write(L"tree\\" + Path(name), "x");
    ASSERT_TRUE(MakeFileList(scratch / L"tree", scratch / L"list"));
    EXPECT_TRUE(CheckFileList(scratch / L"list"));

    File(scratch / L"tree\\a.dat", File::Mode::ReadWrite).SetWriteTime({0, 0x01D00000});
    RemoveFile(scratch / L"tree\\f.dat");
    ByteVector map(2);
    ASSERT_TRUE(CompareFileList(scratch / L"tree", scratch / L"list", map));
    ASSERT_TRUE(WriteNeededList(scratch / L"list", map, scratch / L"needed"));
    EXPECT_EQ(ParseFileList(scratch.Read(L"needed")), (Texts{"a.dat", "b.exe", "f.dat"}));
    EXPECT_FALSE(CompareFileList(scratch / L"tree", scratch / L"tree\\g.dat", map));
}

TEST(FolderLists, TheServerLearnsNothingOfFilesOutside)
{
    const ScratchFolder scratch;
    const std::string date = FormatFileDate(FindFiles(scratch.Write(L"tree\\a", "x"))[0].writeTime);
    scratch.Write(L"list", ComposeFileList({"a," + date, "..\\tree\\a," + date, "*," + date}));
    ByteVector map(1);
    CompareFileList(scratch / L"tree", scratch / L"list", map);
    EXPECT_EQ(map[0], 0x30);
}

TEST(OldVersions, OnlyVersionsArePrunedAndOnlyVersionsAreKeptInTheirPlace)
{
    const ScratchFolder motor;
    const std::pair<const wchar_t*, bool> files[] = {
        {L"SYM\\V1.10\\Vehicle.exe", false}, {L"SYM\\V1.10\\sub\\TEXT.DAT", false}, {L"SYM\\V1.2\\Vehicle.exe", true},
        {L"SYM\\VV\\Vehicle.exe", false},    {L"SYM\\V9.0\\TEXT.DAT", true},        {L"SYM\\Save\\report.txt", true},
        {L"PGO\\A2\\Vehicle.exe", true},     {L"PGO\\B2\\Vehicle.exe", false},      {L"DTCLIB\\V1\\Vehicle.exe", true},
        {L"DTCLIB\\V2\\Vehicle.exe", true},  {L"KYMCO\\name_EN.dat", true},
    };
    for (const auto& file : files)
        motor.Write(file.first, "x");
    PruneOldVersions(motor.Folder());
    for (const auto& [name, stays] : files)
        EXPECT_EQ(IsFile(motor / name), stays) << ToText(name);
    EXPECT_TRUE(IsMissing(motor / L"SYM\\V1.10"));
}

} // namespace
