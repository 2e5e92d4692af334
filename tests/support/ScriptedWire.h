// A serial port and a clock for the box's protocols in which no real time passes.
#pragma once

#include "box/link/BoxWire.h"
#include "tests/support/Hex.h"
#include "tools/box/BoxModel.h"

#include <deque>
#include <set>

// As in "55 AA".
std::string ToHex(Bytes bytes);

class ScriptedWire : public SerialPort, public Clock
{
public:
    struct Sent
    {
        Milliseconds time;
        PortAddress address;
        std::string frame; // in hex
    };

    BoxWire Wire();

    // What answers each write: the simulated box, until a test puts something else here.
    BoxModel box;
    std::function<ByteVector(Bytes)> respond = [this](Bytes frame) { return AskBox(frame); };
    ByteVector AskBox(Bytes frame);
    // Answers the next writes with these, in hex, and all later ones with silence.
    void Script(std::deque<std::string> replies);
    // Bytes that come unasked.
    void Arrive(Bytes bytes, Milliseconds delay = {});

    PortAddress configured;
    std::set<int> ports{1};
    bool writable = true;
    Milliseconds byteTime{1};

    // Requested when the clock reaches "stopAt".
    std::stop_source stop;
    Milliseconds stopAt = Milliseconds::max();

    std::vector<Sent> sent;
    std::vector<std::string> Frames() const;
    int Count(std::string_view frameStart) const;

    bool Open(int port, int baudRate) override;
    void Close() override;
    bool IsOpen() const override { return m_open; }
    std::size_t Write(Bytes bytes) override;
    std::size_t Read(MutableBytes buffer) override;
    void Purge(PortQueues queues) override;

    Milliseconds Now() const override { return m_now; }
    void Sleep(Milliseconds pause, const std::stop_token& token) override;

private:
    bool HasArrived() const { return !m_incoming.empty() && m_incoming.front().first <= m_now; }

    bool m_open = false;
    PortAddress m_address;
    Milliseconds m_now{};
    std::deque<std::pair<Milliseconds, std::uint8_t>> m_incoming;
};
