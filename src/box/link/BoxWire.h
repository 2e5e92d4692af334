// All that the box's protocols need of the machine: a serial port, the time and the configured address.
// Tests put scripted ones in their place.
#pragma once

#include "platform/Bytes.h"

#include <chrono>
#include <functional>
#include <stop_token>

using Milliseconds = std::chrono::milliseconds;

// For a port number or a baud rate: the caller leaves the choice to the settings.
constexpr int kAsConfigured = -1;
constexpr char kComPortKey[] = "ComPort"; // in "Settings"
constexpr int kBoxBaudRate = 19200;

struct PortAddress
{
    int port = 1;
    int baudRate = kBoxBaudRate;

    bool operator==(const PortAddress&) const = default;
};

enum PortQueues : unsigned
{
    RECEIVE_QUEUE = 1,
    TRANSMIT_QUEUE = 2,
    BOTH_QUEUES = RECEIVE_QUEUE | TRANSMIT_QUEUE,
};

class SerialPort
{
public:
    virtual ~SerialPort() = default;

    // A port that is open stays as it is, whatever is asked for.
    virtual bool Open(int port, int baudRate) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Both give the number of bytes moved, 0 on a closed port. Read takes what has arrived and never waits.
    virtual std::size_t Write(Bytes bytes) = 0;
    virtual std::size_t Read(MutableBytes buffer) = 0;
    // Also clears the line's error state.
    virtual void Purge(PortQueues queues) = 0;
};

class Clock
{
public:
    virtual ~Clock() = default;

    virtual Milliseconds Now() const = 0;
    // A stop request cuts the pause short.
    virtual void Sleep(Milliseconds pause, const std::stop_token& stop) = 0;
};

struct BoxWire
{
    SerialPort& port;
    Clock& clock;
    std::function<PortAddress()> configured;
};
