#include "foundation/cipher/Keys.h"
#include "tests/upgrade/UpgradeTest.h"
#include "tools/server/ZipWriter.h"
#include "upgrade/packages/SWUpdateProcess.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;
using Outcome = std::pair<WPARAM, LPARAM>;

std::string Zip(const Files& files)
{
    ZipWriter zip;
    for (const auto& [name, content] : files)
        zip.Add(name, content);
    return zip.Finish();
}

class Installer : public UpgradeTest
{
protected:
    Installer() { installation.Write(kOldVersion, "old"); }

    Outcome Install(const std::string& first, const std::string& second, const std::string& keys = "minor=5")
    {
        folder.Write(L"list.ini",
                     "[latest]\r\nmajor=1\r\ndate=today\r\nupkg_cnt=2\r\nupkg_1=1.zip\r\nupkg_2=2.zip\r\n" + keys);
        folder.Write(L"1.zip", first);
        if (!second.empty())
            folder.Write(L"2.zip", second);
        CSWUpdateProcess(listener, WM_UPG_UPDATE_DONE, true, cancel.get_token()).InstallPackages(folder.Folder());
        EXPECT_TRUE(FindFiles(folder / L"*").empty());
        return listener.WaitForEnd();
    }

    static constexpr wchar_t kOldVersion[] = L"Car\\Motor\\SYM\\V1.0\\Vehicle.exe";
    const std::string good = Zip({{"Car/Motor/SYM/V1.5/", ""},
                                  {"Car/Motor/SYM/V1.5/Vehicle.exe", "new"},
                                  {"Car/thumbs.DB", "junk"},
                                  {"Config/Config.ini", "[Settings]\r\nComPort=1\r\nLanguage=3\r\nmajor=9\r\n"}});
    ScratchFolder folder;
    std::stop_source cancel;
};

TEST_F(Installer, ReplacesTheBrandsAndKeepsTheUsersSettings)
{
    const std::string program = SomeProgram();
    EXPECT_EQ(Install(good, Zip({{"KAVRO.EXE", program}})), Outcome(1, UPDATE_RESTART_NEEDED));
    EXPECT_TRUE(installation.Read(L"_Kavro.exe") == program);
    EXPECT_EQ(installation.Read(L"Car\\Motor\\SYM\\V1.5\\Vehicle.exe"), "new");
    EXPECT_FALSE(IsFile(installation / kOldVersion));
    EXPECT_FALSE(IsFile(installation / L"Car\\Thumbs.db"));
    EXPECT_EQ((Texts{Setting("ComPort"), Setting("Language"), Setting("major"), Setting("minor"), Setting("date")}),
              (Texts{"7", "0", "1", "5", "today"}));
}

TEST_F(Installer, DeciphersAndMayBeForbiddenToClear)
{
    std::string secret(200, 's');
    Rc4CryptChunks(AsMutableBytes(secret), g_keys.file);
    AppProfile().SetInt(kSettings, "ForbidClr", 1);
    EXPECT_EQ(Install(Zip({{"a.dat", secret}}), Zip({}), "minor=5\r\npreproc=1"), Outcome(1, 0));
    EXPECT_EQ(installation.Read(L"a.dat"), std::string(200, 's'));
    EXPECT_TRUE(IsFile(installation / kOldVersion));
}

TEST_F(Installer, TouchesNothingUnlessEveryPackageIsSound)
{
    std::string damaged = Zip({{"a.dat", "some content"}});
    damaged[38] ^= 1;
    for (const std::string& second : {std::string(), good.substr(0, 100), damaged, Zip({{"../a.dat", "x"}}),
                                      Zip({{"/a.dat", "x"}}), Zip({{"Car/COM1", "x"}}), Zip({{"Kavro.exe", "MZ"}})})
        EXPECT_EQ(Install(good, second), Outcome(0, 0));
    EXPECT_EQ(Install(good, good, "minor=0"), Outcome(0, 0));
    cancel.request_stop();
    EXPECT_EQ(Install(good, good), Outcome(0, 0));

    EXPECT_EQ(installation.Read(kOldVersion), "old");
    EXPECT_TRUE(IsMissing(installation / L"Car\\Motor\\SYM\\V1.5"));
    EXPECT_EQ(GetInstalledVersion(), (Version{1, 0}));
}

TEST_F(Installer, AFileThatCannotBeWrittenKeepsTheVersionUnrecorded)
{
    MakeFolders(installation / L"a.dat");
    EXPECT_EQ(Install(good, Zip({{"a.dat", "x"}})), Outcome(0, 0));
    EXPECT_EQ(GetInstalledVersion(), (Version{1, 0}));
}

TEST_F(Installer, AProgramThatCannotBeStagedKeepsTheRestOfItsPackageOut)
{
    MakeFolders(installation / L"_Kavro.exe");
    EXPECT_EQ(Install(Zip({{"Kavro.exe", SomeProgram()}, {"b.dat", "b"}}), Zip({{"c.dat", "c"}})), Outcome(0, 0));
    EXPECT_FALSE(IsFile(installation / L"b.dat"));
    EXPECT_EQ(installation.Read(L"c.dat"), "c");
    EXPECT_EQ(GetInstalledVersion(), (Version{1, 0}));
}

} // namespace
