#include "box/link/BoxLink.h"

bool HasByte(Bytes reply, std::size_t offset, std::uint8_t value)
{
    return offset < reply.size() && reply[offset] == value;
}

ReplyTest ByteIs(std::size_t offset, std::uint8_t value)
{
    return [=](Bytes reply) { return HasByte(reply, offset, value); };
}

BoxLink::BoxLink(const BoxWire& wire, const LinkTiming& timing, Hooks hooks, std::stop_token stop)
    : m_wire(wire), m_timing(timing), m_hooks(std::move(hooks)), m_stop(std::move(stop))
{}

bool BoxLink::Reopen(PortAddress address)
{
    Close();
    return m_wire.port.Open(address.port, address.baudRate);
}

void BoxLink::Pause(Milliseconds pause)
{
    if (pause > Milliseconds::zero())
        m_wire.clock.Sleep(pause, m_stop);
}

Transfer BoxLink::Send(Bytes frame)
{
    if (IsStopped())
        return Transfer::Stopped;
    if (!EnsureOpen())
        return Transfer::NoPort;

    Pause(m_timing.beforeSend);
    for (const Milliseconds start = m_wire.clock.Now(); !IsStopped(); Pause(m_timing.beforeResend)) {
        if (m_wire.port.Write(frame) == frame.size())
            return Transfer::Done;
        if (m_wire.clock.Now() - start > m_timing.sendLimit) {
            if (m_hooks.sendTimedOut)
                m_hooks.sendTimedOut();
            return Transfer::TimedOut;
        }
    }
    return Transfer::Stopped;
}

Reply BoxLink::Receive(std::size_t size, Milliseconds limit)
{
    if (IsStopped())
        return {Transfer::Stopped};
    if (!EnsureOpen())
        return {Transfer::NoPort};

    ByteVector bytes(size);
    std::size_t count = 0;
    const Milliseconds start = m_wire.clock.Now();
    Milliseconds lastArrival = start;
    for (Pause(m_timing.beforeReceive); !IsStopped(); Pause(m_timing.poll)) {
        const Milliseconds now = m_wire.clock.Now();
        const bool late = now - start > limit;
        const std::size_t read = m_wire.port.Read(MutableBytes(bytes).subspan(count));
        if (count == 0 && late)
            return {Transfer::TimedOut}; // what only begins now answers nothing that was asked in time
        if (read > 0) {
            count += read;
            lastArrival = now;
        }
        if (count == size)
            Pause(m_timing.afterReply);
        if (count == size || late || (count > 0 && now - lastArrival >= kEndOfReply)) {
            bytes.resize(count);
            return {Transfer::Done, std::move(bytes)};
        }
    }
    return {Transfer::Stopped};
}

Reply BoxLink::ReadRaw(std::size_t size)
{
    if (!EnsureOpen())
        return {Transfer::NoPort};
    ByteVector bytes(size);
    bytes.resize(m_wire.port.Read(bytes));
    if (!bytes.empty() && bytes.size() < size) {
        const ByteVector rest = Receive(size - bytes.size(), kEndOfReply).bytes;
        bytes.insert(bytes.end(), rest.begin(), rest.end());
    }
    return {bytes.empty() ? Transfer::TimedOut : Transfer::Done, std::move(bytes)};
}

ExchangeResult BoxLink::Run(Bytes frame, const Exchange& exchange, const ReplyTest& accepts)
{
    ExchangeResult result;
    for (int attempt = 0; attempt < exchange.tries && !IsStopped(); ++attempt) {
        Pause(exchange.before);
        const Transfer sent = Send(frame);
        if (sent != Transfer::Done) {
            result.sendFailure = sent;
            if (exchange.ifUnsent == IfUnsent::GiveUp)
                break;
        }
        Pause(exchange.after);
        if (sent != Transfer::Done && exchange.ifUnsent == IfUnsent::NextTry)
            continue;

        for (int receive = 0; receive < exchange.receives; ++receive) {
            Pause(exchange.beforeReceive);
            Reply reply = exchange.waitsForReply ? Receive(exchange.replySize) : ReadRaw(exchange.replySize);
            if (accepts(reply.bytes)) {
                result.reply = std::move(reply.bytes);
                return result;
            }
            Pause(exchange.afterReceive);
        }
    }
    return result;
}
