// A Windows serial port: 8 data bits, no parity, one stop bit, no flow control. For one thread at a time.
#pragma once

#include "box/link/BoxWire.h"
#include "platform/Handle.h"

class CComPort final : public SerialPort
{
public:
    bool Open(int port, int baudRate) override;
    void Close() override { m_handle.Reset(); }
    bool IsOpen() const override { return static_cast<bool>(m_handle); }

    bool WriteByte(std::uint8_t byte);
    std::size_t Write(Bytes bytes) override;
    std::size_t Read(MutableBytes buffer) override;
    std::size_t BytesWaiting() const;
    void Purge(PortQueues queues) override;

    HANDLE GetHandle() const { return m_handle.Get(); }

private:
    KernelHandle m_handle;
};
