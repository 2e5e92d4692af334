#include "screens/select/StreamSelectRequest.h"

namespace {

constexpr std::size_t kMostRows = 255 * 8; // the answer gives the size of its map in one byte

constexpr std::size_t MapSize(std::size_t rowCount)
{
    return (rowCount + 7) / 8;
}

constexpr std::uint8_t MapBit(std::size_t row)
{
    return 0x80 >> row % 8;
}

} // namespace

// The map follows all the ids that the count gives, though only the first rows are taken.
StreamSelectRequest ParseStreamSelectRequest(const DiagPacket& packet)
{
    ByteReader in(packet.Payload());
    StreamSelectRequest request{.firstRow = in.U16BE(), .ids = ShareMemItemIds(packet, kMostRows)};
    in.Skip(in.U16BE() * kItemIdSize);

    const Bytes map = in.Take(in.Overran() ? 0 : MapSize(request.ids.size()));
    for (std::size_t row = 0; row < request.ids.size(); ++row)
        request.checked.push_back(row / 8 < map.size() && (map[row / 8] & MapBit(row)));
    return request;
}

ByteVector StreamSelectReply(int row, const std::vector<bool>& checked)
{
    ByteVector map(MapSize(checked.size()));
    for (std::size_t i = 0; i < checked.size(); ++i)
        map[i / 8] |= checked[i] ? MapBit(i) : 0;
    return ByteWriter().U8(0).U8(row).U8(map.size()).Append(map).Data();
}

ByteVector StreamSelectCancelReply(std::size_t rowCount)
{
    return StreamSelectReply(0, std::vector<bool>(rowCount));
}
