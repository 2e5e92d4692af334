// Lets other computers follow the diagnosis pages over UDP. One thread registers clients, one sends them each
// packet, and one answers their requests to go back and forward.
#pragma once

#include "app/link/PacketHistory.h"
#include "platform/Guarded.h"
#include "platform/HResult.h"
#include "platform/Socket.h"
#include "platform/Worker.h"

#include <condition_variable>

// What the threads may know of the user-interface thread's state.
struct LinkStatus
{
    bool running = false; // a diagnosis program
    std::uint32_t packetId = 0;
    std::string folder; // the diagnosis folder, relative to the program's
};

class CLinkServer
{
public:
    static constexpr HResult kAddressInUse = hr::FromWin32(10048);

    explicit CLinkServer(const CPacketHistory& history) : m_history(history) {}

    // Once for each object, which serves until it is destroyed. Navigation gets any free port of that address.
    HResult Start(const Endpoint& local);
    std::uint16_t GetRecvSendPort() const { return m_nRecvSendPort; }

    void SetStatus(LinkStatus status) { m_status.Set(std::move(status)); }

    // One packet waits at a time, and a newer one takes its place. It goes out after SetSendEvent.
    bool PutSendPacket(Bytes packet);
    void SetSendEvent();

private:
    void ServerThread(const std::stop_token& stop);
    void SendThread(const std::stop_token& stop);
    void RecvSendThread(const std::stop_token& stop);
    void Register(const Endpoint& client);

    const CPacketHistory& m_history;
    Guarded<LinkStatus> m_status;
    Guarded<std::vector<Endpoint>> m_clients; // one for each address; only the server thread writes
    std::uint16_t m_nRecvSendPort = 0;

    std::mutex m_sendLock;
    std::condition_variable m_sendSignal;
    ByteVector m_sendPacket;
    bool m_sendEvent = false;

    Socket m_serverSocket, m_sendSocket, m_navigationSocket;
    Worker m_server, m_sender, m_navigator; // last, so that they end before what they use
};
