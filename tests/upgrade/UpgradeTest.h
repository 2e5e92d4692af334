// An installation of version 1.0 whose settings name a running stand-in server.
#pragma once

#include "foundation/paths/ProgramPaths.h"
#include "platform/Process.h"
#include "platform/Unicode.h"
#include "platform/Wnd.h"
#include "tests/support/UpgradeServer.h"
#include "tests/support/Waiting.h"
#include "upgrade/InstalledVersion.h"
#include "upgrade/server/Queries.h"
#include "upgrade/UpgradeMessages.h"

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

// Stands where the dialog would, and notes what it is told.
class Listener : public CWnd
{
public:
    Listener() { CreateEx(0, nullptr, WS_POPUP, {}, {}); }

    std::pair<WPARAM, LPARAM> WaitForEnd()
    {
        EXPECT_TRUE(WaitUntil([this] { return m_end.has_value(); }));
        return std::exchange(m_end, std::nullopt).value_or(std::pair(0xBAD, 0));
    }

    std::vector<DownloadProgressInfo> progress;
    std::function<void()> onProgress = [] {};

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_UPG_DOWNLOAD_END || message == WM_UPG_UPDATE_DONE)
            m_end = {wParam, lParam};
        if (message == WM_UPG_DOWNLOAD_PROGRESS && lParam) {
            progress.push_back(*reinterpret_cast<const DownloadProgressInfo*>(lParam));
            onProgress();
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    std::optional<std::pair<WPARAM, LPARAM>> m_end;
};

class UpgradeTest : public testing::Test
{
protected:
    UpgradeTest()
    {
        installation.Write(L"Config\\Config.ini", "[Settings]\r\nmajor=1\r\nminor=0\r\nLanguage=0\r\nComPort=7\r\n");
        UpgradeServer::Announce(GetProfilePath());
    }

    static std::string Setting(const char* key) { return AppProfile().GetString(kSettings, key, "(none)"); }
    static std::string SomeProgram() { return *ReadWholeFile(BuildPath(L"stage\\product\\Kavro.exe")); }

    const UpgradeLogin login{.identity = "BOX", .userName = "anna", .password = "twenty letters long!"};
    TestInstallation installation;
    UpgradeServer server{{"user=anna", "password=twenty letters long!"}};
    Listener listener;
};
