// IPv4 sockets. Every wait has a time limit, and a stop request ends it early.
#pragma once

#include "platform/Bytes.h"

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>

// Both in the machine's own byte order. The default is any address and any port.
struct Endpoint
{
    std::uint32_t address = 0;
    std::uint16_t port = 0;
};

std::optional<std::uint32_t> ParseAddress(const std::string& dotted);
std::optional<std::uint32_t> ResolveHost(const std::string& name); // its first address
std::vector<std::uint32_t> GetLocalIps();                          // those of this computer's name
// As many of them as fit; the number of all, -1 when none is known.
int GetLocalIpsEx(std::span<std::uint32_t> addresses);

class Socket
{
public:
    using Timeout = std::chrono::milliseconds;

    enum class Kind
    {
        Stream,
        Datagram
    };

    Socket() = default;
    // Holds Winsock for as long as it is open.
    explicit Socket(Kind kind, std::stop_token stop = {});

    explicit operator bool() const { return m_open != nullptr; }
    void Close() { m_open.reset(); }

    void SetStopToken(std::stop_token stop) { m_stop = std::move(stop); }
    void SetTimeouts(Timeout send, Timeout receive);

    bool Bind(const Endpoint& local);
    bool Connect(const Endpoint& remote); // within the send time-out

    bool Send(Bytes bytes); // all of them
    // What has arrived, 0 when the peer has closed; nothing after an error, a time-out or a stop request.
    std::optional<std::size_t> Receive(MutableBytes buffer) { return Receive(buffer, m_receiveTimeout); }
    std::optional<std::size_t> Receive(MutableBytes buffer, Timeout limit);

    // Datagrams.
    std::uint16_t LocalPort() const; // 0 while it is not bound
    bool SendTo(Bytes datagram, const Endpoint& remote);
    std::optional<std::size_t> ReceiveFrom(MutableBytes buffer, Endpoint& sender);

    int LastError() const { return m_lastError; } // Winsock's code for the last failure

private:
    struct Open;
    struct Closer
    {
        void operator()(Open* open) const;
    };
    enum class Ready
    {
        ToRead,
        ToWrite
    };

    bool WaitUntil(Ready ready, Timeout limit);
    bool Fail(int error);

    std::unique_ptr<Open, Closer> m_open;
    std::stop_token m_stop;
    Timeout m_sendTimeout = std::chrono::minutes(1);
    Timeout m_receiveTimeout = std::chrono::minutes(2);
    int m_lastError = 0;
};
