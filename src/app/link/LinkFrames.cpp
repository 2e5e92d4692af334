#include "app/link/LinkFrames.h"

namespace {

constexpr std::uint16_t kFrameMark = 0x55AA;
constexpr std::size_t kHeadSize = 5;

} // namespace

ByteVector BuildLinkFrame(std::uint8_t type, Bytes payload, std::optional<std::uint32_t> packetId)
{
    ByteWriter out;
    out.U16BE(kFrameMark).U16BE(static_cast<std::uint16_t>(kHeadSize + (packetId ? 4 : 0) + payload.size() + 1));
    out.U8(type == 0 ? std::uint8_t{LINK_PACKET} : type);
    if (packetId)
        out.U32BE(*packetId);
    out.Append(payload);
    return out.U8(XorOf(out.Data())).Data();
}

ByteVector BuildFolderFrame(LinkFrameType type, int language, std::uint16_t navigationPort, std::string_view folder)
{
    ByteWriter out;
    out.U16BE(language).U16BE(navigationPort).U16BE(folder.size()).Append(AsBytes(folder)).Zeros(6);
    return BuildLinkFrame(type, out.Data());
}

std::optional<LinkRequest> ParseLinkRequest(Bytes datagram)
{
    ByteReader in(datagram);
    const bool marked = in.U16BE() == kFrameMark;
    const std::size_t length = in.U16BE();
    const std::uint8_t type = in.U8();
    if (!marked || length == 0 || in.Overran())
        return std::nullopt;
    return LinkRequest{type, Slice(Slice(datagram, 0, length), kHeadSize)};
}
