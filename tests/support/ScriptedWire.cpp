/*
 * Plays both the serial port and the clock, so that protocol code meets simulated or scripted
 * replies while time moves only in Sleep. Write records the frame and hands it to respond, whose
 * bytes Arrive queues with due times; Read and Purge take only those due by m_now. With the
 * default byteTime, a caller must therefore sleep between a write and the read of its reply.
 */
#include "tests/support/ScriptedWire.h"

#include "platform/Text.h"

#include <algorithm>

std::string ToHex(Bytes bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += Format("%s%02X", text.empty() ? "" : " ", byte);
    return text;
}

BoxWire ScriptedWire::Wire()
{
    return {*this, *this, [this] { return configured; }};
}

ByteVector ScriptedWire::AskBox(Bytes frame)
{
    ByteWriter reply;
    for (const std::uint8_t byte : frame)
        reply.Append(box.Receive(byte));
    return reply.Append(box.Idle()).Data();
}

void ScriptedWire::Script(std::deque<std::string> replies)
{
    respond = [replies = std::move(replies)](Bytes) mutable {
        if (replies.empty())
            return ByteVector();
        const ByteVector reply = Hex(replies.front());
        replies.pop_front();
        return reply;
    };
}

// With m_now at 10, a delay of 5 and a byteTime of 1, two bytes are due at 16 and 17. Bytes queue
// in the order of the calls, so an early one waits behind a later one queued before it.
void ScriptedWire::Arrive(Bytes bytes, Milliseconds delay)
{
    Milliseconds due = m_now + delay;
    for (const std::uint8_t byte : bytes)
        m_incoming.emplace_back(due += byteTime, byte);
}

std::vector<std::string> ScriptedWire::Frames() const
{
    std::vector<std::string> frames;
    for (const Sent& each : sent)
        frames.push_back(each.frame);
    return frames;
}

int ScriptedWire::Count(std::string_view frameStart) const
{
    return static_cast<int>(
        std::ranges::count_if(sent, [&](const Sent& s) { return s.frame.starts_with(frameStart); }));
}

bool ScriptedWire::Open(int port, int baudRate)
{
    // Opening again while open succeeds but keeps the first address.
    if (!m_open && ports.contains(port)) {
        m_open = true;
        m_address = {port, baudRate};
    }
    return m_open;
}

void ScriptedWire::Close()
{
    m_open = false;
    m_incoming.clear();
}

std::size_t ScriptedWire::Write(Bytes bytes)
{
    if (!m_open || !writable || !ports.contains(m_address.port))
        return 0;
    sent.push_back({m_now, m_address, ToHex(bytes)});
    Arrive(respond(bytes));
    return bytes.size();
}

std::size_t ScriptedWire::Read(MutableBytes buffer)
{
    std::size_t count = 0;
    for (; m_open && count < buffer.size() && HasArrived(); m_incoming.pop_front())
        buffer[count++] = m_incoming.front().second;
    return count;
}

void ScriptedWire::Purge(PortQueues queues)
{
    while ((queues & RECEIVE_QUEUE) && HasArrived())
        m_incoming.pop_front();
}

void ScriptedWire::Sleep(Milliseconds pause, const std::stop_token& token)
{
    if (token.stop_requested())
        return;
    // With stopAt at 100, a pause of 50 begun at 90 ends at 100 if the token can be stopped, else
    // at 140; both request the stop.
    m_now = token.stop_possible() ? std::min(m_now + pause, stopAt) : m_now + pause;
    if (m_now >= stopAt)
        stop.request_stop();
}
