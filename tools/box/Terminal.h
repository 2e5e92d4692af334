// A raw pseudo-terminal behind a symbolic link, which is all that Wine needs of a serial port.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

class Terminal
{
public:
    // Takes the place of a link that leads nowhere, but not of another box.
    explicit Terminal(std::filesystem::path link);
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal() { Unplug(); }

    bool IsPlugged() const { return m_linked; }
    void Unplug();

    std::optional<std::uint8_t> Read(std::chrono::milliseconds limit);
    bool Write(std::uint8_t byte);

private:
    std::filesystem::path m_link;
    bool m_linked = false;
    int m_master = -1;
    int m_slave = -1; // held open, or the line would hang up each time Kavro closes the port
};
