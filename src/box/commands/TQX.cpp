#include "box/commands/TQX.h"

#include "box/commands/BoxCommands.h"

#include <algorithm>

namespace {

// The commands' limits, with the pause in front of a receive instead of behind it.
constexpr LinkTiming kTiming = [] {
    LinkTiming timing = box::kCommandTiming;
    std::swap(timing.beforeReceive, timing.afterReply);
    return timing;
}();

std::size_t CopyIfItFits(Bytes frame, MutableBytes output)
{
    if (frame.size() <= output.size())
        std::ranges::copy(frame, output.begin());
    return frame.size();
}

} // namespace

CTQX::CTQX(const BoxWire& wire) : m_link(wire, kTiming, {.open = [this] { return Open(m_last.port, m_last.baudRate); }})
{}

bool CTQX::Open(int port, int baudRate)
{
    const PortAddress configured = m_link.Wire().configured();
    const PortAddress address{.port = port == kAsConfigured ? configured.port : port,
                              .baudRate = baudRate == kAsConfigured ? configured.baudRate : baudRate};
    if (!m_link.Reopen(address))
        return false;
    m_last = address;
    return true;
}

ByteVector CTQX::BuildFrame(std::uint8_t command, Bytes data)
{
    return BuildBoxFrame(command, data);
}

std::size_t CTQX::BuildFrameEx(std::uint8_t command, Bytes data, MutableBytes output)
{
    return CopyIfItFits(BuildFrame(command, data), output);
}

std::size_t CTQX::BuildSelectFrame(std::uint8_t area, MutableBytes output)
{
    return CopyIfItFits(::BuildSelectFrame(SelectKind::Area, area), output);
}

std::size_t CTQX::BuildResetFrame(MutableBytes output)
{
    return CopyIfItFits(kResetFrame, output);
}
