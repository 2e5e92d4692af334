#include "foundation/cipher/Keys.h"
#include "platform/Worker.h"
#include "tests/upgrade/UpgradeTest.h"
#include "tools/server/ZipWriter.h"
#include "upgrade/packages/DownUpgradeFile.h"
#include "upgrade/packages/SoftwareUpgrade.h"

#include <atomic>
#include <numeric>

namespace {

// The release comes in three packages: the data, the diagnosis program with Config.ini, and Kavro.exe.
class PackageRun : public UpgradeTest
{
protected:
    PackageRun()
    {
        installation.Write(kOldVersion, "old");
        server.Set("package-files=2");
        server.PublishVersion(1, 1);
        server.Publish(L"program\\Car\\Motor\\SYM\\V1.1\\A.DAT", std::string(5000, 'a'));
        server.Publish(L"program\\Car\\Motor\\SYM\\V1.1\\B.DAT", "b");
        server.Publish(L"program\\Car\\Motor\\SYM\\V1.1\\Vehicle.exe", "new");
        server.Publish(L"program\\KAVRO.exe", program);
    }

    HResult Run(const std::function<void()>& meanwhile = [] {})
    {
        HResult result = hr::Unexpected;
        ended = false;
        Worker worker;
        worker.Start([&](const std::stop_token& stop) {
            Socket socket;
            ConnectUpgradeServer(socket);
            result = QuerySoftwareUpgrade(socket, login, listener, stop);
            ended = true;
        });
        meanwhile();
        worker.Join();
        return result;
    }

    bool Logged(const std::string& text) const
    {
        return installation.Read(L"log\\motoupgrade.txt").find(text) != std::string::npos;
    }

    std::string ProgramLog() const
    {
        std::string text;
        for (const FolderEntry& log : FindFiles(installation / L"log\\log_*.txt"))
            text += installation.Read(L"log\\" + log.name);
        return text;
    }

    // What a failed expectation shows: the run's own report, the program's log and what the server was asked.
    std::string RunReport() const
    {
        std::string report = "motoupgrade.txt:\n" + installation.Read(L"log\\motoupgrade.txt");
        report += "\nprogram log:\n" + ProgramLog();
        for (const std::string& request : server.Requests())
            report += "\nasked: " + request;
        return report;
    }

    void ExpectNoWorseOff() const
    {
        EXPECT_EQ(installation.Read(kOldVersion), "old");
        EXPECT_EQ(GetInstalledVersion(), (Version{1, 0}));
        EXPECT_EQ(Setting("ComPort"), "7");
        EXPECT_EQ(FindFiles(GetProfilePath() + L"*").size(), 1U);
    }

    // What an incomplete run leaves: the next one starts from the same point.
    void RemoveLastRun() const
    {
        for (const wchar_t* leftOver : {L"Car\\Motor\\SYM\\V1.1", L"log\\motoupgrade.txt", L"Kavro.exe__"})
            RemoveTree(installation / leftOver);
    }

    // The queries for package URLs since the given number of requests.
    Texts LineQueries(std::size_t since) const
    {
        Texts lines = server.Requests();
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(since, lines.size())));
        std::erase_if(lines, [](const std::string& request) { return !request.starts_with("line-"); });
        return lines;
    }

    static constexpr wchar_t kOldVersion[] = L"Car\\Motor\\SYM\\V1.0\\Vehicle.exe";
    const std::string program = SomeProgram() + "new";
    std::atomic<bool> ended = false; // the last run
};

TEST_F(PackageRun, InstallsStagesPrunesAndKeepsTheSettings)
{
    server.Set("split=*");
    installation.Write(L"Kavro.exe__", "older");
    AppProfile().SetString(kKeysSection, "TextKey", "000102030405060708090A0B0C0D0E0F");
    AppProfile().SetString(kKeysSection, "IdWindow", "7");
    server.PublishVersion(1, 1,
                          "\r\n[Keys]\r\nTextKey=" + std::string(32, 'F') + "\r\nFileKey=" + std::string(32, 'E'));
    ASSERT_EQ(Run(), kUpgradeInstalled) << RunReport();

    EXPECT_EQ(installation.Read(L"Car\\Motor\\SYM\\V1.1\\A.DAT"), std::string(5000, 'a'));
    EXPECT_TRUE(installation.Read(L"Kavro.exe__") == program);
    EXPECT_TRUE(IsMissing(installation / L"log\\Kavro.exe"));
    EXPECT_TRUE(IsMissing(installation / L"Car\\Motor\\SYM\\V1.0"));
    EXPECT_EQ((Texts{Setting("minor"), Setting("ComPort"), Setting("BootSettingDlg")}), (Texts{"1", "7", "0"}));
    CipherKeys kept{.idWindow = 7}; // and the built-in ones where the installation had none
    std::iota(kept.text.begin(), kept.text.end(), 0);
    for (const auto& [name, text] : KeySettings(kept))
        EXPECT_EQ(AppProfile().GetString(kKeysSection, name), text) << name;
    EXPECT_EQ(server.Requests().back(), "cleanup");
    ASSERT_EQ(listener.progress.size(), 5U);
    EXPECT_EQ(listener.progress[4].maximum, 5U);
    for (const char* text : {"User Name:anna\r\nHard SN:BOX\r\n", "minor :1\r\n\r\n\r\nupgrade ok!",
                             "upgrade ok!  file: KAVRO.exe\r\n", "dowmed file count: 5."})
        EXPECT_TRUE(Logged(text)) << text;
    EXPECT_FALSE(Logged(login.password));

    EXPECT_EQ(Run(), hr::NoMoreItems);
}

TEST_F(PackageRun, ASecondAttemptFetchesOnlyWhatIsStillNeeded)
{
    server.Set("missing=/package-2");
    ASSERT_EQ(Run(), kUpgradeIncomplete);
    EXPECT_NE(ProgramLog().find("package 2 not found: " + server.Url("/package-2.zip")), std::string::npos);
    server.Set("missing=");
    ASSERT_EQ(Run(), kUpgradeInstalled) << RunReport();
    EXPECT_TRUE(Logged("should down file count: 3."));
    EXPECT_FALSE(Logged("A.DAT"));
}

TEST_F(PackageRun, NoBrokenOrHostileRunLeavesTheWorkshopWorseOff)
{
    const ScratchFolder outside;
    const std::string evil = ToText(outside / L"evil.txt");
    const std::string climb = "Car\\..\\.." + evil.substr(FindLastOf(ToText(outside.Folder()), "\\"));
    const struct
    {
        std::string fault;
        HResult result;
        const char* logged = "";
    } cases[] = {
        {"refuse=query\nword=na", hr::InvalidData},
        {"refuse=query\nword=reg", hr::NotAuthenticated},
        {"refuse=query\nword=over", hr::NoMoreItems},
        {"refuse=query\nword=no", hr::InvalidArg},
        {"refuse=query\nword=", hr::NetworkUnreachable},
        {"drop=query", hr::Fail},
        {"missing=/list.txt", hr::NetworkUnreachable},
        {"drop=map", kUpgradeIncomplete, "net errrr!"},
        {"refuse=map\nword=no", kUpgradeIncomplete, "net errrr!"},
        {"drop=line-4", kUpgradeIncomplete, "net errrr!"},
        {"refuse=line-4\nword=no", kUpgradeIncomplete, "dowmed file count: 4."},
        {"corrupt=line-4", kUpgradeIncomplete, "dowmed file count: 4."},
        {"missing=/package-1", kUpgradeIncomplete, "packet error."},
        {"cut=/package-2", kUpgradeIncomplete, "packet error."},
        {"shorten=/package-2", kUpgradeIncomplete, "packet error."},
        {"corrupt=/package-3", kUpgradeIncomplete, "upgrade fail!  file: KAVRO.exe"},
        {"smuggle=" + climb, kUpgradeIncomplete, "upgrade fail!  file: Car\\..\\"},
        {"smuggle=" + evil, kUpgradeIncomplete, "evil.txt"},
        {"smuggle=" + evil.substr(2), kUpgradeIncomplete, "upgrade fail!  file: \\"},
        {"smuggle=Car\\COM1", kUpgradeIncomplete, "upgrade fail!  file: Car\\COM1"},
        {"smuggle=Car\\Kavro.exe", kUpgradeIncomplete, "upgrade fail!  file: Car\\Kavro.exe"},
        {"smuggle=Kavro.exe__", kUpgradeIncomplete, "upgrade fail!  file: Kavro.exe__"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        RemoveLastRun();
        server.Set(c.fault);

        EXPECT_EQ(Run(), c.result);
        EXPECT_EQ(Logged("\nupgrade fail!\r\n"), c.result == kUpgradeIncomplete);
        EXPECT_TRUE(Logged(c.logged));
        ExpectNoWorseOff();
        EXPECT_TRUE(ReadWholeFile(installation / L"Kavro.exe__").value_or(program) == program);
        EXPECT_TRUE(FindFiles(outside / L"*").empty());
        server.Set(c.fault.substr(0, c.fault.find('=') + 1));
    }
}

TEST_F(PackageRun, ABrokenPackageReplyEndsTheQueriesAsALostConnection)
{
    // Cut short, with texts that never end, and leading back to the line asked for.
    for (const std::string fault : {"cut", "unterminated", "repeat"}) {
        SCOPED_TRACE(fault);
        RemoveLastRun();
        server.Set(fault + "=line-4");
        const std::size_t before = server.Requests().size();
        // A run that asks for a line again is cancelled, so that the test ends either way.
        const auto cancelWhenAskedAgain = [&] {
            WaitUntil([&] { return ended || LineQueries(before).size() > 3; });
            CancelPackageDownload();
        };

        EXPECT_EQ(Run(cancelWhenAskedAgain), kUpgradeIncomplete);
        EXPECT_EQ(LineQueries(before), (Texts{"line-0", "line-2", "line-4"}));
        EXPECT_TRUE(Logged("upgrade fail!\r\nnet errrr!"));
        EXPECT_TRUE(Logged("dowmed file count: 4."));
        ExpectNoWorseOff();
        server.Set(fault + "=");
    }
}

TEST_F(PackageRun, ACutProgramIsNotStaged)
{
    server.Publish(L"program\\KAVRO.exe", program.substr(0, program.size() / 2));
    EXPECT_EQ(Run(), kUpgradeIncomplete);
    EXPECT_TRUE(IsMissing(installation / L"Kavro.exe__"));
}

TEST_F(PackageRun, AFailedFetchDoesNotInstallAnOlderPackage)
{
    ZipWriter stale;
    stale.Add("packet.txt", "1\r\nstale.txt\r\n");
    stale.Add("stale.txt", "x");
    MakeFolders(TempFolder() + L"moto_temp_path");
    ASSERT_TRUE(WriteWholeFile(CDownUpgradeFile::GetZipFileName(0), stale.Finish()));
    server.Set("missing=/package-1");
    EXPECT_EQ(Run(), kUpgradeIncomplete);
    EXPECT_TRUE(IsMissing(installation / L"stale.txt"));
}

TEST_F(PackageRun, ACancelDoesNotWaitForASilentServer)
{
    server.Set("stall=line-4");
    const auto cancel = [&] {
        EXPECT_TRUE(WaitUntil([&] { return server.WasAsked("line-4") && listener.progress.size() == 4; }));
        EXPECT_TRUE(CancelPackageDownload());
    };
    EXPECT_EQ(Run(cancel), kUpgradeIncomplete);
    EXPECT_TRUE(Logged("you cancel this upgrade!"));
    EXPECT_TRUE(WaitUntil([&] { return server.WasAsked("cleanup"); }));
    ExpectNoWorseOff();
    EXPECT_FALSE(CancelPackageDownload());
}

TEST_F(PackageRun, TheOlderRunFetchesOnePackageMoreThanAreAnnounced)
{
    // Two announcements, then a reply that is none.
    Socket socket;
    ASSERT_EQ(ConnectUpgradeServer(socket), hr::Ok);
    server.Set("refuse=query\nword=\x80");
    PACKET_EX_MOTOR frame{};
    for (const FrameType type : {FrameType::ProgramQuery, FrameType::ProgramQuery, FrameType::VersionQuery})
        ASSERT_TRUE(socket.Send(BuildPacketEx(type, {})));

    CDownUpgradeFile run(listener, socket, frame, g_szProgramDir);
    ZipWriter zip;
    zip.Add("packet.txt", "3\r\nnotes.txt\r\n");
    zip.Add("notes.txt", "x");
    server.Publish(L"package.zip", zip.Finish());
    run.RunOld(server.Url("/package.zip"));
    EXPECT_TRUE(run.Succeeded());
    EXPECT_EQ(installation.Read(L"notes.txt"), "x");
}

} // namespace
