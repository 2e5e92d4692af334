// A self-contained connection to the box, for a caller that brings its own sequences and buffers.
#pragma once

#include "box/link/BoxLink.h"

class CTQX
{
public:
    explicit CTQX(const BoxWire& wire);

    // Transfers reopen a closed port as it was last opened with success.
    bool Open(int port = kAsConfigured, int baudRate = kAsConfigured);
    void Close() { m_link.Close(); }

    Transfer Send(Bytes frame) { return m_link.Send(frame); }
    Reply Recv(std::size_t size) { return m_link.Receive(size); }

    static ByteVector BuildFrame(std::uint8_t command, Bytes data);
    // These give the frame's size, and write it only into an output that can hold it.
    static std::size_t BuildFrameEx(std::uint8_t command, Bytes data, MutableBytes output);
    static std::size_t BuildSelectFrame(std::uint8_t area, MutableBytes output);
    static std::size_t BuildResetFrame(MutableBytes output);

private:
    BoxLink m_link;
    PortAddress m_last{kAsConfigured, kAsConfigured};
};
