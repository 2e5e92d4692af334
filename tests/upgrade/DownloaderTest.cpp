#include "upgrade/download/Downloader.h"
#include "platform/Event.h"
#include "tests/support/ImportPatch.h"
#include "tests/upgrade/UpgradeTest.h"

#include <atomic>

#include <wininet.h>

namespace {

using namespace std::chrono_literals;

// The download library hands a read that has to wait for the host to a thread of the system's pool. This holds
// the thread that asked until that read has ended, as a busy machine may hold it for a while.
using QueueWork = BOOL(WINAPI*)(LPTHREAD_START_ROUTINE work, void* context, ULONG flags);
QueueWork g_queueWork = nullptr;
std::atomic<int> g_heldReads = 0; // of the calls held, those that a read queued

// Tells the pool's hook that what it holds was queued by a read, not by the request before it.
using ReadFile = BOOL(WINAPI*)(HINTERNET request, INTERNET_BUFFERSA* buffers, DWORD flags, DWORD_PTR context);
ReadFile g_readFile = nullptr;
thread_local bool t_reading = false;

BOOL WINAPI ReadFileMarked(HINTERNET request, INTERNET_BUFFERSA* buffers, DWORD flags, DWORD_PTR context)
{
    t_reading = true;
    const BOOL read = g_readFile(request, buffers, flags, context);
    t_reading = false;
    return read;
}

// Shared, as a call that is given up on may still end later.
struct HeldWork
{
    LPTHREAD_START_ROUTINE work;
    void* context;
    Event ended{nullptr, false};
};

DWORD WINAPI RunHeldWork(void* context)
{
    const std::unique_ptr<std::shared_ptr<HeldWork>> held(static_cast<std::shared_ptr<HeldWork>*>(context));
    (*held)->work((*held)->context);
    (*held)->ended.Set();
    return 0;
}

BOOL WINAPI QueueWorkAndHoldTheCaller(LPTHREAD_START_ROUTINE work, void* context, ULONG flags)
{
    auto held = std::make_unique<std::shared_ptr<HeldWork>>(std::make_shared<HeldWork>(work, context));
    const std::shared_ptr<HeldWork> own = *held;
    if (!g_queueWork(RunHeldWork, held.get(), flags))
        return FALSE;
    held.release(); // to RunHeldWork
    g_heldReads += t_reading;
    if (!own->ended.Wait(static_cast<DWORD>(Scaled(10s).count())))
        ADD_FAILURE() << "a call on the download library's pool did not end within 10 s";
    return TRUE;
}

class Downloader : public UpgradeTest
{
protected:
    // Gives the end message's code.
    int Run(std::uint8_t flags, const std::string& path, std::uint32_t mask = 0)
    {
        job = {flags, server.Url(path), folder.Folder(), listener, cancel.get_token(), {}, mask};
        DownloadProc(job);
        return static_cast<int>(listener.WaitForEnd().first);
    }

    Texts FilesInFolder() const
    {
        Texts names;
        for (const FolderEntry& entry : FindFiles(folder / L"*"))
            names.push_back(ToText(entry.name));
        return names;
    }

    ScratchFolder folder;
    std::stop_source cancel;
    DownloadJob job;
};

TEST_F(Downloader, ASectionThatTheHostLacksIsAbsent)
{
    const std::string large(300'000, 'x');
    server.Publish(L"firmware\\2.BIN", large);
    server.Publish(L"firmware\\7.BIN", "seven");
    folder.Write(L"1.BIN", "stale");

    EXPECT_EQ(Run(FETCH_FIRMWARE, "/firmware/"), 0);
    EXPECT_EQ(job.results, (std::vector{folder / L"2.BIN", folder / L"7.BIN"}));
    EXPECT_EQ(FilesInFolder(), (Texts{"2.BIN", "7.BIN"}));
    EXPECT_EQ(folder.Read(L"2.BIN"), large);
    EXPECT_TRUE(listener.progress.empty());
}

TEST_F(Downloader, AnyOtherFailureLeavesNothing)
{
    for (const wchar_t* name : {L"firmware\\1.BIN", L"firmware\\2.BIN", L"firmware\\3.BIN"})
        server.Publish(name, std::string(1000, 'x'));
    for (const std::string fault : {"refuse=", "drop=", "cut="}) {
        server.Set(fault + "/firmware/2.BIN");
        EXPECT_EQ(Run(FETCH_FIRMWARE, "/firmware"), 0);
        EXPECT_TRUE(job.results.empty()) << fault;
        EXPECT_EQ(FilesInFolder(), Texts{}) << fault;
        server.Set(fault);
    }
}

TEST_F(Downloader, TheMicrocontrollerPlanComesFirstAndFollowsItsMask)
{
    server.Publish(L"motor\\MCU.BIN", "main");
    Run(FETCH_FIRMWARE | FETCH_MCU_PROGRAM | FETCH_MCU_SECTIONS, "/motor", 0x80000001);
    EXPECT_EQ(server.Requests(), (Texts{"/motor/MCU.BIN", "/motor/1.BIN", "/motor/32.BIN"}));
    ASSERT_EQ(listener.progress.size(), 3U);
    EXPECT_EQ(listener.progress[0].statusCode, 4U);
    EXPECT_EQ(listener.progress[2].statusCode, 6U);
    EXPECT_EQ(listener.progress[2].progress, 4U);
}

TEST_F(Downloader, ACancelEndsTheWholePlan)
{
    for (const wchar_t* name : {L"motor\\MCU1.BIN", L"motor\\MCU2.BIN", L"motor\\MCU3.BIN"})
        server.Publish(name, "code");
    listener.onProgress = [&] {
        if (server.WasAsked("/motor/MCU2.BIN"))
            cancel.request_stop();
    };
    EXPECT_EQ(Run(FETCH_MCU_EXTERNAL, "/motor"), 0);
    EXPECT_EQ(server.Requests().size(), 2U);
    EXPECT_EQ(FilesInFolder(), Texts{});
}

TEST_F(Downloader, AReleaseIsFetchedOnlyWhenNewerAndWhole)
{
    EXPECT_EQ(Run(FETCH_RELEASE, "/packages"), DOWNLOAD_NO_LIST);
    server.Publish(L"packages\\a.zip", "a");
    const auto run = [&](const std::string& keys) {
        server.Publish(L"packages\\list.txt", "[latest]\r\nupkg_1=a.zip\r\n" + keys);
        return Run(FETCH_RELEASE, "/packages");
    };
    EXPECT_EQ(run("upkg_cnt=1\r\n"), DOWNLOAD_NOT_NEWER);
    EXPECT_EQ(FilesInFolder(), Texts{});

    for (const char* second : {"gone.zip", "..\\packages\\a.zip", "C:a.zip", "nul"}) {
        EXPECT_EQ(run(Format("minor=1\r\nupkg_cnt=2\r\nupkg_2=%s\r\n", second)), DOWNLOAD_ENDED);
        EXPECT_EQ(FilesInFolder(), Texts{"list.ini"}) << second;
    }
    EXPECT_EQ(run("minor=1\r\nupkg_cnt=1\r\n"), DOWNLOAD_ENDED);
    EXPECT_EQ(job.results, std::vector{folder / L"a.zip"});
}

TEST_F(Downloader, AReadThatEndsBeforeItsCallReturnsKeepsItsBytes)
{
    // Its body comes a moment after its head, so that the first read has to wait for it.
    std::string body(300'000, '\0');
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>(i * 7 % 251);
    server.Publish(L"large.bin", body);
    server.Set("split=/large.bin");
    const ImportPatch holdCallers(L"wininet.dll", "kernel32.dll", "QueueUserWorkItem",
                                  reinterpret_cast<void*>(QueueWorkAndHoldTheCaller));
    ASSERT_TRUE(holdCallers);
    g_queueWork = holdCallers.Original<QueueWork>();
    const ImportPatch markReads(ModulePath().c_str(), "wininet.dll", "InternetReadFileExA",
                                reinterpret_cast<void*>(ReadFileMarked));
    ASSERT_TRUE(markReads);
    g_readFile = markReads.Original<ReadFile>();

    // Whether a read finds its bytes not there yet depends on how soon the library asks for them after the head,
    // which a slow machine draws out; so the file is fetched again until a read has waited, at most five times.
    constexpr int kTries = 5;
    for (int tries = 1; tries <= kTries && g_heldReads == 0; ++tries) {
        EXPECT_EQ(DownloadFile(server.Url("/large.bin"), folder / L"large.bin"), DownloadResult::Done) << tries;
        EXPECT_EQ(folder.Read(L"large.bin").size(), body.size()) << tries;
        EXPECT_TRUE(folder.Read(L"large.bin") == body) << tries;
    }
    EXPECT_GT(g_heldReads, 0) << "no read had to wait for the pool in " << kTries << " downloads";
}

TEST_F(Downloader, OneFileKeepsItsName)
{
    server.Publish(L"notes.txt", "hello");
    Run(FETCH_ONE_FILE, "/notes.txt");
    EXPECT_EQ(job.results, std::vector{folder.Folder() + L"/notes.txt"});

    job.folder.clear();
    DownloadProc(job);
    EXPECT_EQ(ReadWholeFile(job.folder), "hello");

    EXPECT_EQ(AppendUrlFileName(L"a\\", "http://h/b"), L"a\\b");
    EXPECT_EQ(AppendUrlFileName(L"a", "b"), L"a");
    EXPECT_EQ(DownloadFile("file:///" + ToText(GetProfilePath()), folder / L"x"), DownloadResult::Failed);
}

} // namespace
