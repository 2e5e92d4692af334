#include "box/firmware/HWUpdateProcess.h"
#include "box/link/SystemWire.h"
#include "platform/Wnd.h"
#include "tests/support/ScriptedWire.h"
#include "tests/support/SimulatedBox.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kProgress = WM_USER + 11;
constexpr UINT kDone = WM_USER + 10;

struct OwnerWindow : CWnd
{
    OwnerWindow() { CreateEx(0, nullptr, WS_POPUP, {}, CWindow()); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kProgress)
            heard += std::to_string(LOWORD(lParam)) + "/" + std::to_string(HIWORD(lParam)) + " ";
        if (message == kDone)
            heard += "done " + std::to_string(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }

    std::string heard;
};

struct FirmwareUpdate : testing::Test
{
    // What the owner was told.
    std::string Update(
        const BoxWire& through, std::function<bool()> isCancelled = [] { return false; })
    {
        OwnerWindow owner;
        CHWUpdateProcess(through, {owner, kProgress, kDone, isCancelled}, folder.Folder()).dir();
        PumpMessages();
        EXPECT_TRUE(FindFiles(folder / L"?.BIN").empty());
        return owner.heard;
    }

    void WriteThreeSections() const
    {
        for (const wchar_t* name : {L"1.BIN", L"2.BIN", L"3.BIN"})
            folder.Write(name, "firmware");
    }

    ScratchFolder folder;
    ScriptedWire wire;
};

TEST_F(FirmwareUpdate, TheBoxEndsUpWithTheBytesOfBothFiles)
{
    std::string allBytes;
    for (int i = 0; i < 300; ++i)
        allBytes += static_cast<char>(i);
    const std::string onePage(128, '\x55');
    folder.Write(L"1.BIN", allBytes);
    folder.Write(L"7.bin", onePage);

    const TestInstallation installation;
    const SimulatedBox box;
    CComPort port;
    EXPECT_EQ(Update(SystemWire(port)), "14/100 28/100 done 1");
    EXPECT_EQ(box.Flashed(0x08), allBytes + std::string(84, '\xFF'));
    EXPECT_EQ(box.Flashed(0x0A), onePage);
    EXPECT_EQ(box.RefusedFrames(), 0); // a frame that a stall cut short and Kavro sent again is no wrong frame
}

TEST_F(FirmwareUpdate, OtherFilesStayAndOnlyRepeatTheProgress)
{
    folder.Write(L"readme.txt", "text");
    EXPECT_EQ(Update(wire.Wire()), "done 0");
    EXPECT_EQ(wire.Now(), Milliseconds(500));

    folder.Write(L"2.BIN", "firmware");
    EXPECT_EQ(Update(wire.Wire()), "14/100 14/100 done 1");
    EXPECT_TRUE(wire.box.GetState().flashed.contains(0x09));
    EXPECT_EQ(folder.Read(L"readme.txt"), "text");

    RemoveTree(folder.Folder());
    EXPECT_EQ(Update(wire.Wire()), "done 0");
}

TEST_F(FirmwareUpdate, AFailurePartWayIsAFailure)
{
    WriteThreeSections();
    folder.Write(L"2.BIN", std::string(200, 'x'));
    wire.box.settings.failPage = 2;
    EXPECT_EQ(Update(wire.Wire()), "14/100 done 0");
    EXPECT_EQ(wire.box.GetState().flashed.size(), 1u);
}

TEST_F(FirmwareUpdate, ACancelLetsTheSectionFinishAndIsNoSuccess)
{
    WriteThreeSections();
    EXPECT_EQ(Update(wire.Wire(), [&] { return wire.Count("55 AA 00 05 FF F0 09") > 0; }), "14/100 28/100 done 0");
    EXPECT_EQ(wire.box.GetState().flashed.size(), 2u);
}

TEST_F(FirmwareUpdate, OneBadFileRefusesAllBeforeTheFirstFrame)
{
    WriteThreeSections();
    folder.Write(L"7.BIN", std::string(32641, 'x'));
    EXPECT_EQ(Update(wire.Wire()), "done 0");

    WriteThreeSections();
    const Path locked = folder / L"3.BIN";
    const KernelHandle lock =
        OwnFileHandle(CreateFileW(locked.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    OwnerWindow owner;
    CHWUpdateProcess(wire.Wire(), {owner, kProgress, kDone}).dir(folder.Folder());
    PumpMessages();
    EXPECT_EQ(owner.heard, "done 0");
    EXPECT_TRUE(wire.sent.empty());
}

} // namespace
