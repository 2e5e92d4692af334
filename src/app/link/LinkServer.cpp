#include "app/link/LinkServer.h"

#include "app/link/LinkFrames.h"
#include "foundation/language/Language.h"
#include "foundation/link/DiagPacket.h"

#include <algorithm>

namespace {

constexpr std::size_t kLongestRequest = 1024;
constexpr std::size_t kLongestFirstPacket = 1024;
constexpr std::size_t kLongestNavigationReply = 2048;
constexpr std::size_t kLongestPacket = 32768;
constexpr std::chrono::milliseconds kBetweenStopChecks(100);

HResult OpenUdpSocket(Socket& socket, const Endpoint& local)
{
    socket = Socket(Socket::Kind::Datagram);
    if (!socket)
        return hr::Fail;
    if (socket.Bind(local))
        return hr::Ok;
    const bool inUse = hr::FromWin32(socket.LastError()) == CLinkServer::kAddressInUse;
    socket.Close();
    return inUse ? CLinkServer::kAddressInUse : hr::OpenFailed;
}

bool SendFrame(Socket& socket, const Endpoint& client, Bytes frame, int tries = 1)
{
    while (tries-- > 0) {
        if (socket.SendTo(frame, client))
            return true;
    }
    return false;
}

void ServeRequests(Socket& socket, const std::stop_token& stop,
                   const std::function<void(const LinkRequest&, const Endpoint&)>& serve)
{
    socket.SetStopToken(stop);
    ByteVector datagram(kLongestRequest);
    while (!stop.stop_requested()) {
        Endpoint sender;
        const std::size_t size = socket.ReceiveFrom(datagram, sender).value_or(0);
        if (const auto request = ParseLinkRequest(Slice(datagram, 0, size)))
            serve(*request, sender);
    }
}

} // namespace

HResult SendUdpRaw(Socket& socket, const Endpoint& remote, Bytes bytes)
{
    return socket.SendTo(bytes, remote) ? hr::Ok : hr::Fail;
}

HResult CLinkServer::Start(const Endpoint& local)
{
    for (const auto& [socket, port] :
         {std::pair(&m_serverSocket, local.port), {&m_sendSocket, 0}, {&m_navigationSocket, 0}}) {
        if (const HResult result = OpenUdpSocket(*socket, {local.address, port}); hr::Failed(result))
            return result;
    }
    m_nRecvSendPort = m_navigationSocket.LocalPort();
    if (m_nRecvSendPort == 0)
        return hr::Fail;

    m_server.Start([this](const std::stop_token& stop) { ServerThread(stop); });
    m_sender.Start([this](const std::stop_token& stop) { SendThread(stop); });
    m_navigator.Start([this](const std::stop_token& stop) { RecvSendThread(stop); });
    return hr::Ok;
}

void CLinkServer::Register(const Endpoint& client)
{
    std::vector<Endpoint> clients = m_clients.Get();
    if (const auto known = std::ranges::find(clients, client.address, &Endpoint::address); known != clients.end())
        *known = client;
    else
        clients.push_back(client);
    m_clients.Set(std::move(clients));
}

void CLinkServer::ServerThread(const std::stop_token& stop)
{
    ServeRequests(m_serverSocket, stop, [this](const LinkRequest& request, const Endpoint& client) {
        if (request.type != LINK_REGISTER && request.type != LINK_REGISTER_AGAIN)
            return;
        Register(client);

        const LinkStatus status = m_currentStatus();
        const ByteVector reply = BuildFolderFrame(LINK_REGISTERED, GetCurLanguage(), m_nRecvSendPort, status.folder);
        if (!SendFrame(m_serverSocket, client, reply, 2) || !status.running)
            return;
        if (const auto first = m_history.First(); first && first->packet.size() <= kLongestFirstPacket)
            SendFrame(m_serverSocket, client, BuildLinkFrame(LINK_PACKET, first->packet, first->StoredId()));
    });
}

void CLinkServer::RecvSendThread(const std::stop_token& stop)
{
    ServeRequests(m_navigationSocket, stop, [this](const LinkRequest& request, const Endpoint& client) {
        if (request.type != LINK_NAVIGATE ||
            std::ranges::count(m_clients.Get(), client.address, &Endpoint::address) == 0)
            return;
        if (const auto reply = m_history.Navigate(request.body, kLongestNavigationReply))
            SendFrame(m_navigationSocket, client, BuildLinkFrame(LINK_NAVIGATED, *reply), 3);
    });
}

bool CLinkServer::PutSendPacket(Bytes packet, std::uint32_t packetId)
{
    const Bytes declared = Slice(packet, 0, std::min(DiagPacket(packet).TotalLength(), kLongestPacket));
    if (DiagPacket(declared).RequestType() == 0)
        return false;
    const std::lock_guard lock(m_sendLock);
    m_sendPacket.assign(declared.begin(), declared.end());
    m_sendPacketId = packetId;
    return true;
}

void CLinkServer::SetSendEvent()
{
    const std::lock_guard lock(m_sendLock);
    m_sendEvent = !m_sendPacket.empty();
    m_sendSignal.notify_one();
}

void CLinkServer::SendThread(const std::stop_token& stop)
{
    m_sendSocket.SetStopToken(stop);
    std::unique_lock lock(m_sendLock);
    while (!stop.stop_requested()) {
        if (!m_sendSignal.wait_for(lock, kBetweenStopChecks, [this] { return std::exchange(m_sendEvent, false); }))
            continue;
        const ByteVector packet = m_sendPacket;
        const std::uint32_t packetId = m_sendPacketId;
        lock.unlock();

        const bool tellsFolder = DiagPacket(packet).RequestType() == SPT_DIAGNOSIC_RUNNING;
        const std::string folder = tellsFolder ? m_currentStatus().folder : "";
        for (const Endpoint& client : m_clients.Get()) {
            SendFrame(m_sendSocket, client, BuildLinkFrame(LINK_PACKET, packet, packetId));
            if (tellsFolder)
                SendFrame(m_sendSocket, client, BuildFolderFrame(LINK_FOLDER, GetCurLanguage(), 0, folder), 2);
        }
        lock.lock();
    }
}
