#include "platform/Socket.h"

#include <winsock2.h>

#include <algorithm>
#include <bit>

namespace {

class Winsock
{
public:
    Winsock() : m_started(WSAStartup(kVersion, &m_granted) == 0) {}
    Winsock(const Winsock&) = delete;
    Winsock& operator=(const Winsock&) = delete;

    ~Winsock()
    {
        if (m_started)
            WSACleanup();
    }

    explicit operator bool() const { return m_started && m_granted.wVersion == kVersion; }

private:
    static constexpr WORD kVersion = MAKEWORD(1, 1);

    WSADATA m_granted{};
    bool m_started;
};

sockaddr SystemAddress(const Endpoint& endpoint)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(endpoint.port)};
    address.sin_addr.s_addr = htonl(endpoint.address);
    return std::bit_cast<sockaddr>(address);
}

Endpoint FromSystemAddress(const sockaddr& system)
{
    const auto address = std::bit_cast<sockaddr_in>(system);
    return {ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)};
}

std::vector<std::uint32_t> AddressesOf(const std::string& name)
{
    const Winsock winsock;
    const hostent* const host = winsock ? gethostbyname(name.c_str()) : nullptr;
    std::vector<std::uint32_t> addresses;
    for (std::size_t i = 0; host && host->h_addrtype == AF_INET && host->h_addr_list[i]; ++i)
        addresses.push_back(ByteReader(AsBytes({host->h_addr_list[i], 4})).U32BE());
    return addresses;
}

} // namespace

std::optional<std::uint32_t> ParseAddress(const std::string& dotted)
{
    const unsigned long address = dotted.empty() ? INADDR_NONE : inet_addr(dotted.c_str());
    return address == INADDR_NONE ? std::nullopt : std::optional<std::uint32_t>(ntohl(address));
}

std::optional<std::uint32_t> ResolveHost(const std::string& name)
{
    const std::vector<std::uint32_t> addresses = AddressesOf(name);
    return addresses.empty() ? std::nullopt : std::optional(addresses.front());
}

std::vector<std::uint32_t> GetLocalIps()
{
    const Winsock winsock;
    char name[256] = {};
    return winsock && gethostname(name, sizeof name - 1) == 0 ? AddressesOf(name) : std::vector<std::uint32_t>();
}

int GetLocalIpsEx(std::span<std::uint32_t> addresses)
{
    const std::vector<std::uint32_t> all = GetLocalIps();
    std::copy_n(all.begin(), std::min(all.size(), addresses.size()), addresses.begin());
    return all.empty() ? -1 : static_cast<int>(all.size());
}

struct Socket::Open
{
    Winsock winsock;
    SOCKET handle = INVALID_SOCKET;
};

void Socket::Closer::operator()(Open* open) const
{
    if (open->handle != INVALID_SOCKET)
        closesocket(open->handle);
    delete open;
}

Socket::Socket(Kind kind, std::stop_token stop) : m_open(new Open), m_stop(std::move(stop))
{
    if (m_open->winsock)
        m_open->handle = socket(AF_INET, kind == Kind::Stream ? SOCK_STREAM : SOCK_DGRAM, 0);

    // It never blocks, so that all waiting is done in WaitUntil; nor does a started program keep it open.
    u_long nonBlocking = 1;
    if (m_open->handle == INVALID_SOCKET || ioctlsocket(m_open->handle, FIONBIO, &nonBlocking) != 0)
        Close();
    else
        SetHandleInformation(reinterpret_cast<HANDLE>(m_open->handle), HANDLE_FLAG_INHERIT, 0);
}

void Socket::SetTimeouts(Timeout send, Timeout receive)
{
    m_sendTimeout = send;
    m_receiveTimeout = receive;
}

bool Socket::Bind(const Endpoint& local)
{
    if (!m_open)
        return Fail(WSAENOTSOCK);
    const sockaddr address = SystemAddress(local);
    return bind(m_open->handle, &address, sizeof address) == 0 || Fail(WSAGetLastError());
}

bool Socket::Connect(const Endpoint& remote)
{
    if (!m_open)
        return Fail(WSAENOTSOCK);
    const sockaddr address = SystemAddress(remote);
    if (connect(m_open->handle, &address, sizeof address) == 0)
        return true;
    const int error = WSAGetLastError();
    return error == WSAEWOULDBLOCK ? WaitUntil(Ready::ToWrite, m_sendTimeout) : Fail(error);
}

bool Socket::Send(Bytes bytes)
{
    while (!bytes.empty()) {
        if (!WaitUntil(Ready::ToWrite, m_sendTimeout))
            return false;
        const int sent = send(m_open->handle, AsText(bytes).data(), static_cast<int>(bytes.size()), 0);
        if (sent >= 0)
            bytes = bytes.subspan(sent);
        else if (const int error = WSAGetLastError(); error != WSAEWOULDBLOCK)
            return Fail(error);
    }
    return true;
}

std::optional<std::size_t> Socket::Receive(MutableBytes buffer, Timeout limit)
{
    if (!WaitUntil(Ready::ToRead, limit))
        return std::nullopt;
    const int count = recv(m_open->handle, reinterpret_cast<char*>(buffer.data()), static_cast<int>(buffer.size()), 0);
    if (count >= 0)
        return count;
    Fail(WSAGetLastError());
    return std::nullopt;
}

std::uint16_t Socket::LocalPort() const
{
    sockaddr address{};
    int size = sizeof address;
    return m_open && getsockname(m_open->handle, &address, &size) == 0 ? FromSystemAddress(address).port : 0;
}

bool Socket::SendTo(Bytes datagram, const Endpoint& remote)
{
    if (!WaitUntil(Ready::ToWrite, m_sendTimeout))
        return false;
    const sockaddr address = SystemAddress(remote);
    const int size = static_cast<int>(datagram.size());
    return sendto(m_open->handle, AsText(datagram).data(), size, 0, &address, sizeof address) == size ||
           Fail(WSAGetLastError());
}

std::optional<std::size_t> Socket::ReceiveFrom(MutableBytes buffer, Endpoint& sender)
{
    if (!WaitUntil(Ready::ToRead, m_receiveTimeout))
        return std::nullopt;
    sockaddr address{};
    int addressSize = sizeof address;
    const int count = recvfrom(m_open->handle, reinterpret_cast<char*>(buffer.data()), static_cast<int>(buffer.size()),
                               0, &address, &addressSize);
    if (count < 0) {
        Fail(WSAGetLastError());
        return std::nullopt;
    }
    sender = FromSystemAddress(address);
    return count;
}

bool Socket::WaitUntil(Ready ready, Timeout limit)
{
    constexpr long kMicrosecondsBetweenStopChecks = 100'000;
    if (!m_open)
        return Fail(WSAENOTSOCK);

    const auto end = std::chrono::steady_clock::now() + limit;
    while (!m_stop.stop_requested()) {
        fd_set wanted{1, {m_open->handle}};
        fd_set failed = wanted; // this is how a refused connection is reported
        timeval slice{.tv_usec = kMicrosecondsBetweenStopChecks};
        const bool reads = ready == Ready::ToRead;
        if (select(0, reads ? &wanted : nullptr, reads ? nullptr : &wanted, reads ? nullptr : &failed, &slice) < 0)
            return Fail(WSAGetLastError());
        if (!reads && failed.fd_count > 0)
            return Fail(WSAECONNREFUSED);
        if (wanted.fd_count > 0)
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return Fail(WSAETIMEDOUT);
    }
    return Fail(WSAEINTR);
}

bool Socket::Fail(int error)
{
    m_lastError = error;
    return false;
}
