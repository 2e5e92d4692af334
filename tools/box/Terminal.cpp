#include "tools/box/Terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <utility>

Terminal::Terminal(std::filesystem::path link) : m_link(std::move(link))
{
    termios raw{.c_cflag = CREAD | CLOCAL};
    cfmakeraw(&raw);
    cfsetspeed(&raw, B19200);
    if (openpty(&m_master, &m_slave, nullptr, &raw, nullptr) != 0)
        return;
    fcntl(m_master, F_SETFL, O_NONBLOCK); // like a real box, this one does not wait for a listener

    std::error_code error;
    const char* const device = ttyname(m_slave);
    if (!std::filesystem::exists(m_link, error) || std::filesystem::read_symlink(m_link, error) == device)
        unlink(m_link.c_str());
    m_linked = symlink(device, m_link.c_str()) == 0;
}

void Terminal::Unplug()
{
    if (std::exchange(m_linked, false))
        unlink(m_link.c_str());
    for (int* const end : {&m_master, &m_slave}) {
        if (*end >= 0)
            close(std::exchange(*end, -1));
    }
}

std::optional<std::uint8_t> Terminal::Read(std::chrono::milliseconds limit)
{
    pollfd input{.fd = m_master, .events = POLLIN}; // once unplugged, this only waits
    std::uint8_t byte = 0;
    if (poll(&input, 1, static_cast<int>(limit.count())) > 0 && read(m_master, &byte, 1) == 1)
        return byte;
    return std::nullopt;
}

bool Terminal::Write(std::uint8_t byte)
{
    return write(m_master, &byte, 1) == 1;
}
