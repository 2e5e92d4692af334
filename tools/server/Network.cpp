#include "tools/server/Network.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <utility>

Connection::Connection(Connection&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

Connection::~Connection()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

Connection Connection::Listen(const std::string& address, int port)
{
    sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(port)};
    Connection listener(socket(AF_INET, SOCK_STREAM, 0));
    const int on = 1;
    setsockopt(listener.m_descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(listener.m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (!address.starts_with("127.") || inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1 ||
        bind(listener.m_descriptor, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        listen(listener.m_descriptor, SOMAXCONN) != 0)
        return Connection(-1);
    return listener;
}

Connection Connection::Accept() const
{
    return Connection(HasInput() ? accept(m_descriptor, nullptr, nullptr) : -1);
}

std::string Connection::Read(std::size_t count, const std::function<bool()>& giveUp) const
{
    std::string bytes(count, '\0');
    std::size_t size = 0;
    while (size < count && !giveUp()) {
        if (!HasInput())
            continue;
        const ssize_t piece = recv(m_descriptor, bytes.data() + size, count - size, 0);
        if (piece <= 0)
            break;
        size += piece;
    }
    return bytes.substr(0, size);
}

void Connection::Write(std::string_view bytes) const
{
    for (ssize_t sent; !bytes.empty(); bytes.remove_prefix(sent)) {
        sent = send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0)
            return;
    }
}

bool Connection::HasInput() const
{
    constexpr int kMomentMs = 10;
    pollfd wanted{.fd = m_descriptor, .events = POLLIN};
    return poll(&wanted, 1, kMomentMs) > 0;
}
