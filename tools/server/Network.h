// TCP on loopback, in the few forms that the server needs.
#pragma once

#include <functional>
#include <string>

class Connection
{
public:
    explicit Connection(int descriptor) : m_descriptor(descriptor) {}
    Connection(Connection&& other) noexcept;
    ~Connection();

    explicit operator bool() const { return m_descriptor >= 0; }

    // Fails for an address that is not one of loopback's.
    static Connection Listen(const std::string& address, int port);
    Connection Accept() const; // gives up after a moment

    // Fewer bytes when the peer closes or "giveUp" says so.
    std::string Read(std::size_t count, const std::function<bool()>& giveUp) const;
    void Write(std::string_view bytes) const;

private:
    bool HasInput() const;

    int m_descriptor;
};
