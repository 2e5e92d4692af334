#include "box/download/DownloadLink.h"

#include "box/commands/BoxEngine.h"
#include "box/commands/BoxFrames.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr LinkTiming kTiming{.beforeSend = 5ms, .beforeResend = 5ms, .sendLimit = 1s, .poll = 5ms, .receiveLimit = 2s};

constexpr int kSwitchBaudRate = 2400;
constexpr int kMaxBytesBeforeFrame = 100;

constexpr std::array<std::uint8_t, 1> kWakeUp{0x55};
constexpr std::uint8_t kAwake = 0xAA;
constexpr std::size_t kVersionReplySize = 26;
constexpr int kVersionOverhead = 4; // the reply's length field counts this much more than the record

} // namespace

DownloadLink::DownloadLink(const BoxWire& wire, Notify notify, const std::stop_token& stop)
    : BoxLink(wire, kTiming,
              {.open = [this] { return OpenPort(); }, .sendTimedOut = [this] { m_notify(LinkNotice::SendTimedOut); }},
              stop),
      m_notify(std::move(notify)), m_stop(stop)
{}

bool DownloadLink::OpenPort()
{
    if (!m_portMissing && !Reopen(Wire().configured())) {
        m_portMissing = true;
        m_notify(LinkNotice::PortMissing);
    }
    return !m_portMissing;
}

bool DownloadLink::ResetBox()
{
    return BoxEngine(Wire(), m_stop).ResetHardware() == hr::Ok;
}

Reply DownloadLink::ReceiveReplyTimed(std::size_t size)
{
    return Receive(size, 1s);
}

Reply DownloadLink::ReceiveFrame(std::size_t size)
{
    ByteVector frame;
    for (int count = 0; !std::ranges::equal(frame, kFrameSync); ++count) {
        if (count == kMaxBytesBeforeFrame)
            return {Transfer::TimedOut};
        const Reply next = Receive(1, count == 0 ? Milliseconds(2s) : kEndOfReply);
        if (!next)
            return next;
        frame = {frame.empty() ? std::uint8_t{} : frame.back(), next.bytes[0]};
    }
    if (size > frame.size()) {
        const Reply rest = Receive(size - frame.size());
        frame.insert(frame.end(), rest.bytes.begin(), rest.bytes.end());
    }
    return {Transfer::Done, frame};
}

bool DownloadLink::SendSwitchCommand(BoxSwitch position)
{
    if (!Reopen({Wire().configured().port, kSwitchBaudRate})) {
        m_notify(LinkNotice::SwitchPortMissing);
        return false;
    }
    Pause(500ms);
    const Bytes command = AsBytes(position == BoxSwitch::In ? "0SWITCHI" : "0SWITCHO");
    const bool sent = Wire().port.Write(command) == command.size();
    Close();
    Pause(1s);
    return sent;
}

bool DownloadLink::WakeLoader()
{
    for (; !IsStopped(); Pause(10ms)) {
        if (Send(kWakeUp) == Transfer::TimedOut) {
            m_notify(LinkNotice::HandshakeTimedOut);
        } else if (const Reply reply = ReceiveReplyTimed(1)) {
            Wire().port.Purge(BOTH_QUEUES);
            if (HasByte(reply.bytes, 0, kAwake))
                return true;
        }
    }
    return false;
}

std::optional<ByteVector> DownloadLink::HandShakeBox()
{
    if (!Reopen({Wire().configured().port, kBoxBaudRate})) {
        m_notify(LinkNotice::HandshakePortMissing);
        return std::nullopt;
    }
    if (!WakeLoader())
        return std::nullopt;

    while (!IsStopped()) {
        Send(BuildDownloadFrame(BOX_CMD_VERSION));
        Pause(100ms);
        if (Reply reply = Receive(kVersionReplySize)) {
            const int claimed = ByteReader(reply.bytes).U16BE() - kVersionOverhead;
            if (claimed <= 0)
                break;
            reply.bytes.resize(std::min<std::size_t>(claimed, reply.bytes.size()));
            return reply.bytes;
        }
    }
    return std::nullopt;
}
