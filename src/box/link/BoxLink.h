// The one exchange loop of all box protocols: send, pause, gather, test, retry. Its users differ only in their
// tables of pauses and limits, which the box relies on.
#pragma once

#include "box/link/BoxWire.h"

#include <optional>

// How one user of the port sends and receives.
struct LinkTiming
{
    Milliseconds beforeSend{};
    Milliseconds beforeResend{}; // after a write that fell short
    Milliseconds sendLimit{};
    Milliseconds beforeReceive{};
    Milliseconds poll{};
    Milliseconds afterReply{};
    Milliseconds receiveLimit{};
};

// What a try does when its frame did not go out.
enum class IfUnsent
{
    Listen,
    NextTry,
    GiveUp
};

// How one command is tried.
struct Exchange
{
    int tries = 1;
    Milliseconds before{}; // each send
    Milliseconds after{};
    std::size_t replySize = 0;
    int receives = 1; // per try
    Milliseconds beforeReceive{};
    Milliseconds afterReceive{}; // each one that fails
    bool waitsForReply = true;   // else a receive is a ReadRaw
    IfUnsent ifUnsent = IfUnsent::Listen;
};

enum class Transfer
{
    Done,
    NoPort,
    TimedOut,
    Stopped
};

struct Reply
{
    Transfer status = Transfer::Done;
    ByteVector bytes; // exactly those that arrived

    explicit operator bool() const { return status == Transfer::Done; }
};

struct ExchangeResult
{
    std::optional<ByteVector> reply;     // the one that passed the test
    std::optional<Transfer> sendFailure; // the last one

    explicit operator bool() const { return reply.has_value(); }
};

// Sees the outcome of every receive, also an empty one.
using ReplyTest = std::function<bool(Bytes)>;

// False also when the reply is too short to have that byte.
bool HasByte(Bytes reply, std::size_t offset, std::uint8_t value);
ReplyTest ByteIs(std::size_t offset, std::uint8_t value);

class BoxLink
{
public:
    struct Hooks
    {
        std::function<bool()> open; // called whenever a transfer finds the port closed
        std::function<void()> sendTimedOut;
    };

    // A reply that has begun is over after this much silence, even when it is shorter than expected.
    static constexpr Milliseconds kEndOfReply{100};

    BoxLink(const BoxWire& wire, const LinkTiming& timing, Hooks hooks, std::stop_token stop = {});
    BoxLink(const BoxLink&) = delete;
    BoxLink& operator=(const BoxLink&) = delete;
    ~BoxLink() { Close(); }

    bool Reopen(PortAddress address);
    void Close() { m_wire.port.Close(); }
    const BoxWire& Wire() const { return m_wire; }

    bool IsStopped() const { return m_stop.stop_requested(); }
    void Pause(Milliseconds pause);

    Transfer Send(Bytes frame);
    Reply Receive(std::size_t size) { return Receive(size, m_timing.receiveLimit); }
    Reply Receive(std::size_t size, Milliseconds limit);
    // Does not wait for a reply to begin, but gathers one that has.
    Reply ReadRaw(std::size_t size);
    ExchangeResult Run(Bytes frame, const Exchange& exchange, const ReplyTest& accepts);

private:
    bool EnsureOpen() { return m_wire.port.IsOpen() || m_hooks.open(); }

    BoxWire m_wire;
    LinkTiming m_timing;
    Hooks m_hooks;
    std::stop_token m_stop;
};
