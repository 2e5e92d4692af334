#include "app/link/LinkServices.h"

#include "app/link/LinkServer.h"
#include "app/main/VelmiraDlg.h"
#include "foundation/ini/IniFile.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"
#include "platform/Wnd.h"
#include "ui/textwindow/MessageBoxes.h"

namespace {

constexpr std::uint16_t kDefaultPort = 6000;
constexpr std::size_t kSmallestHistory = 65536;
constexpr UINT WM_LINK_STATUS = WM_APP; // lParam: the LinkStatus to fill

// Answers the server's threads on the user-interface thread, which owns the state that they ask for.
class CStatusWindow : public CWnd
{
public:
    CStatusWindow() { CreateEx(0, nullptr, 0, {}, CWindow(HWND_MESSAGE)); }

    // From any thread; it waits while the user-interface thread is busy.
    LinkStatus Ask() const
    {
        LinkStatus status;
        SendMessage(WM_LINK_STATUS, 0, &status);
        return status;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_LINK_STATUS)
            return CWnd::WindowProc(message, wParam, lParam);
        *reinterpret_cast<LinkStatus*>(lParam) = {
            .running = GetMainDialog() && GetMainDialog()->IsRunning(),
            .folder = ToText(g_szDiagPath.substr(std::min(g_szProgramDir.size(), g_szDiagPath.size())))};
        return 0;
    }
};

struct RunningLinkServer
{
    CStatusWindow status;
    CLinkServer server{g_packetHistory, [this] { return status.Ask(); }}; // ends before the window goes
};

std::unique_ptr<RunningLinkServer> g_link;

} // namespace

HResult StartLinkServer(std::optional<std::uint32_t> address)
{
    StopLinkServer();
    const std::vector<std::uint32_t> addresses = address ? std::vector{*address} : GetLocalIps();
    const auto port = static_cast<std::uint16_t>(IniGetInt(kSettings, "ServerPort", kDefaultPort, GetProfilePath()));

    auto link = std::make_unique<RunningLinkServer>();
    const HResult result =
        link->server.Start({addresses.empty() ? 0 : addresses.front(), port == 0 ? kDefaultPort : port});
    if (hr::Failed(result))
        MessageBoxById(nullptr, result == CLinkServer::kAddressInUse ? IDT_LINK_PORT_IN_USE : IDT_CONNECTION_FAILED);
    else
        g_link = std::move(link);
    return result;
}

void StopLinkServer()
{
    g_link.reset();
}

bool SendLinkPacket(Bytes packet, std::uint32_t packetId)
{
    if (!g_link || !g_link->server.PutSendPacket(packet, packetId))
        return false;
    g_link->server.SetSendEvent();
    return true;
}

void HistoryAllocate(std::size_t size)
{
    g_packetHistory.Allocate(std::max(size, kSmallestHistory));
}
