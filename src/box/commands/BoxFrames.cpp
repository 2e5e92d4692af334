#include "box/commands/BoxFrames.h"

#include <algorithm>

namespace {

ByteVector Sealed(ByteWriter& frame)
{
    return frame.U8(XorOf(frame.Data())).Data();
}

} // namespace

ByteVector BuildBoxFrame(std::uint8_t command, Bytes data)
{
    const auto length = static_cast<std::uint16_t>(data.size() + 6); // all but the sync bytes
    return Sealed(ByteWriter().Append(kFrameSync).U16BE(length).U16BE(~length).U8(command).Append(data));
}

ByteVector BuildSelectFrame(SelectKind kind, std::uint8_t value)
{
    return {kFrameSync[0], kFrameSync[1], 0x00, 0x05, 0xFF, static_cast<std::uint8_t>(kind), value};
}

ByteVector BuildDownloadFrame(std::uint8_t command, Bytes data)
{
    const auto length = static_cast<std::uint16_t>(data.size() + 2); // what follows the length itself
    return Sealed(ByteWriter().U16BE(length).U8(command).Append(data));
}

bool IsResetReply(Bytes reply)
{
    return std::ranges::equal(Slice(reply, 4, 3), std::array{kResetDone, kResetDone, kResetDone});
}

std::vector<ByteVector> SplitIntoPages(Bytes content, std::size_t pageSize, std::uint8_t filler)
{
    std::vector<ByteVector> pages;
    for (ByteReader in(content); !in.AtEnd();)
        std::ranges::copy(in.Take(pageSize), pages.emplace_back(pageSize, filler).begin());
    return pages;
}
