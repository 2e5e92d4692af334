#include "box/link/ComPort.h"

#include <string>

namespace {

constexpr DWORD kWriteTimeoutMs = 5000;
constexpr DWORD kReceiveQueueSize = 1024;
constexpr DWORD kTransmitQueueSize = 10000;

bool Configure(HANDLE port, int baudRate)
{
    // This interval with no totals makes a read return at once with what is queued.
    COMMTIMEOUTS timeouts{.ReadIntervalTimeout = MAXDWORD, .WriteTotalTimeoutConstant = kWriteTimeoutMs};
    DCB line{.DCBlength = sizeof line};
    if (!SetCommTimeouts(port, &timeouts) || !GetCommState(port, &line))
        return false;

    // The driver keeps what the port's last user chose, so nothing is taken for granted.
    line.BaudRate = baudRate;
    line.ByteSize = 8;
    line.Parity = NOPARITY;
    line.StopBits = ONESTOPBIT;
    line.fBinary = TRUE;
    line.fParity = line.fErrorChar = line.fNull = line.fAbortOnError = FALSE;
    line.fOutxCtsFlow = line.fOutxDsrFlow = line.fDsrSensitivity = line.fOutX = line.fInX = FALSE;
    if (line.fDtrControl == DTR_CONTROL_HANDSHAKE)
        line.fDtrControl = DTR_CONTROL_ENABLE;
    if (line.fRtsControl != RTS_CONTROL_DISABLE)
        line.fRtsControl = RTS_CONTROL_ENABLE;
    return SetCommState(port, &line) && SetupComm(port, kReceiveQueueSize, kTransmitQueueSize);
}

} // namespace

bool CComPort::Open(int port, int baudRate)
{
    if (IsOpen())
        return true;

    const std::wstring device = L"\\\\.\\COM" + std::to_wstring(port);
    KernelHandle handle =
        OwnFileHandle(CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!handle || !Configure(handle.Get(), baudRate))
        return false;

    m_handle = std::move(handle);
    Purge(RECEIVE_QUEUE); // some drivers keep the late reply to an earlier user's request
    return true;
}

bool CComPort::WriteByte(std::uint8_t byte)
{
    DWORD written = 0;
    return IsOpen() && WriteFile(GetHandle(), &byte, 1, &written, nullptr) && written == 1;
}

std::size_t CComPort::Write(Bytes bytes)
{
    std::size_t written = 0;
    while (written < bytes.size() && WriteByte(bytes[written]))
        ++written;
    return written;
}

std::size_t CComPort::Read(MutableBytes buffer)
{
    DWORD count = 0;
    if (BytesWaiting() == 0 ||
        !ReadFile(GetHandle(), buffer.data(), static_cast<DWORD>(buffer.size()), &count, nullptr))
        return 0;
    return count;
}

std::size_t CComPort::BytesWaiting() const
{
    DWORD errors = 0;
    COMSTAT status{};
    return IsOpen() && ClearCommError(GetHandle(), &errors, &status) ? status.cbInQue : 0;
}

void CComPort::Purge(PortQueues queues)
{
    if (!IsOpen())
        return;
    DWORD errors = 0;
    ClearCommError(GetHandle(), &errors, nullptr);
    if (queues & RECEIVE_QUEUE)
        PurgeComm(GetHandle(), PURGE_RXABORT | PURGE_RXCLEAR);
    if (queues & TRANSMIT_QUEUE)
        PurgeComm(GetHandle(), PURGE_TXABORT | PURGE_TXCLEAR);
}
