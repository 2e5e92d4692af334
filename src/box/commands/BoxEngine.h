// The command sequences behind the box services: identity, reset and port search.
#pragma once

#include "box/link/BoxLink.h"
#include "platform/HResult.h"

class BoxEngine
{
public:
    static constexpr std::size_t kIdentitySize = 19;

    // "onWaiting" is called after each receive of a reset, so that the caller can show a sign of life.
    explicit BoxEngine(const BoxWire& wire, std::stop_token stop = {}, std::function<void()> onWaiting = {});

    // Transfers reopen a closed port with the same values. Without a baud rate it is 19200, whatever the
    // settings say.
    bool OpenPort(int port, int baudRate);
    void ClosePort() { m_link.Close(); }
    void PurgePort(PortQueues queues) { m_link.Wire().port.Purge(queues); }

    bool SelectReservedArea();
    std::optional<ByteVector> ReadBoxIdentity();
    // hr::OpenFailed without a port, hr::Fail without an acknowledgement.
    HResult ResetHardware(int port = kAsConfigured, int baudRate = kAsConfigured);
    std::optional<int> SearchBoxPort(int first, int last, int baudRate);

protected:
    BoxLink& Link() { return m_link; }

private:
    bool OpenLastPort() { return OpenPort(m_last.port, m_last.baudRate); }
    std::optional<ByteVector> AskForIdentity();

    BoxLink m_link;
    std::function<void()> m_onWaiting;
    PortAddress m_last{kAsConfigured, kAsConfigured};
};
