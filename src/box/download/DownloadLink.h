// The download dialog's own link to the box, on which its worker runs the make selection or the program download.
#pragma once

#include "box/link/BoxLink.h"

// What the user is told while the work goes on.
enum class LinkNotice
{
    PortMissing, // the work ends
    SendTimedOut,
    HandshakePortMissing,
    HandshakeTimedOut,
    SwitchPortMissing,
};

enum class BoxSwitch
{
    In,
    Out
};

class DownloadLink : public BoxLink
{
public:
    using Notify = std::function<void(LinkNotice)>;

    DownloadLink(const BoxWire& wire, Notify notify, const std::stop_token& stop);

    // Stopped, or the user has been told that the port is missing.
    bool IsAbandoned() const { return IsStopped() || m_portMissing; }
    // The reset has a timing and a baud rate of its own, but a stop request ends it as well.
    bool ResetBox();

    Reply ReceiveReplyTimed(std::size_t size);
    // Skips what comes before the sync bytes.
    Reply ReceiveFrame(std::size_t size);
    bool SendSwitchCommand(BoxSwitch position);
    // Wakes the program loader, for as long as that takes, and gives its version record.
    std::optional<ByteVector> HandShakeBox();

private:
    bool OpenPort();
    bool WakeLoader();

    Notify m_notify;
    std::stop_token m_stop;
    bool m_portMissing = false;
};
