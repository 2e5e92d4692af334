// Lets other computers follow the diagnosis pages over UDP. One thread registers clients, one sends them each
// packet, and one answers their requests to go back and forward.
#pragma once

#include "app/link/PacketHistory.h"
#include "platform/Guarded.h"
#include "platform/HResult.h"
#include "platform/Socket.h"
#include "platform/Worker.h"

#include <condition_variable>
#include <functional>

// Sends the bytes as they are, as one datagram.
HResult SendUdpRaw(Socket& socket, const Endpoint& remote, Bytes bytes);

// What the threads tell clients of the user-interface thread's state.
struct LinkStatus
{
    bool running = false; // a diagnosis program
    std::string folder;   // the diagnosis folder, relative to the program's
};

class CLinkServer
{
public:
    static constexpr HResult kAddressInUse = hr::FromWin32(10048);

    // The threads ask for the status each time they tell a client of it, so that it is never out of date.
    CLinkServer(const CPacketHistory& history, std::function<LinkStatus()> currentStatus)
        : m_history(history), m_currentStatus(std::move(currentStatus))
    {}

    // Once for each object, which serves until it is destroyed. Navigation gets any free port of that address.
    HResult Start(const Endpoint& local);
    std::uint16_t GetRecvSendPort() const { return m_nRecvSendPort; }

    // One packet waits at a time, and a newer one takes its place. It goes out after SetSendEvent.
    bool PutSendPacket(Bytes packet, std::uint32_t packetId);
    void SetSendEvent();

private:
    void ServerThread(const std::stop_token& stop);
    void SendThread(const std::stop_token& stop);
    void RecvSendThread(const std::stop_token& stop);
    void Register(const Endpoint& client);

    const CPacketHistory& m_history;
    const std::function<LinkStatus()> m_currentStatus;
    Guarded<std::vector<Endpoint>> m_clients; // one for each address; only the server thread writes
    std::uint16_t m_nRecvSendPort = 0;

    std::mutex m_sendLock;
    std::condition_variable m_sendSignal;
    ByteVector m_sendPacket;
    std::uint32_t m_sendPacketId = 0;
    bool m_sendEvent = false;

    Socket m_serverSocket, m_sendSocket, m_navigationSocket;
    Worker m_server, m_sender, m_navigator; // last, so that they end before what they use
};
