#include "app/link/LinkServices.h"

#include "app/link/LinkServer.h"
#include "app/main/VelmiraDlg.h"
#include "foundation/ini/IniFile.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"
#include "ui/textwindow/MessageBoxes.h"

namespace {

constexpr std::uint16_t kDefaultPort = 6000;
constexpr std::size_t kSmallestHistory = 65536;

std::unique_ptr<CLinkServer> g_linkServer;

LinkStatus CurrentStatus(std::uint32_t packetId)
{
    return {.running = GetMainDialog() && GetMainDialog()->IsRunning(),
            .packetId = packetId,
            .folder = ToText(g_szDiagPath.substr(std::min(g_szProgramDir.size(), g_szDiagPath.size())))};
}

} // namespace

HResult StartLinkServer(std::optional<std::uint32_t> address)
{
    StopLinkServer();
    const std::vector<std::uint32_t> addresses = address ? std::vector{*address} : GetLocalIps();
    const auto port = static_cast<std::uint16_t>(IniGetInt(kSettings, "ServerPort", kDefaultPort, GetProfilePath()));

    auto server = std::make_unique<CLinkServer>(g_packetHistory);
    server->SetStatus(CurrentStatus(0));
    const HResult result = server->Start({addresses.empty() ? 0 : addresses.front(), port == 0 ? kDefaultPort : port});
    if (hr::Failed(result))
        MessageBoxById(nullptr, result == CLinkServer::kAddressInUse ? IDT_LINK_PORT_IN_USE : IDT_CONNECTION_FAILED);
    else
        g_linkServer = std::move(server);
    return result;
}

void StopLinkServer()
{
    g_linkServer.reset();
}

bool SendLinkPacket(Bytes packet, std::uint32_t packetId)
{
    if (!g_linkServer || !g_linkServer->PutSendPacket(packet))
        return false;
    g_linkServer->SetStatus(CurrentStatus(packetId));
    g_linkServer->SetSendEvent();
    return true;
}

void HistoryAllocate(std::size_t size)
{
    g_packetHistory.Allocate(std::max(size, kSmallestHistory));
}
