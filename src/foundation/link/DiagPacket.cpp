#include "foundation/link/DiagPacket.h"

namespace {

Bytes IdListItem(Bytes payload, std::size_t countOffset, std::size_t index)
{
    ByteReader in(payload, countOffset);
    const std::size_t count = in.U16BE();
    return index < count ? Slice(in.Rest(), index * kItemIdSize) : Bytes();
}

// First the captions' ids, then the rows: an id and a text each.
Bytes ActiveTestItem(const DiagPacket& packet, std::size_t index)
{
    constexpr std::size_t kCaptionsOffset = 6;
    const std::size_t captions = ByteReader(packet.Payload()).U8();
    ByteReader in(packet.Payload(), kCaptionsOffset + captions * kItemIdSize);
    if (index >= (captions + in.U16BE()) % 256)
        return {};
    if (index < captions)
        return Slice(packet.Payload(), kCaptionsOffset + index * kItemIdSize);

    for (std::size_t row = captions; row < index && in.Position() < packet.DeclaredPayload().size(); ++row) {
        in.Skip(kItemIdSize);
        in.Text();
    }
    return in.Rest();
}

} // namespace

Bytes ShareMemItem(const DiagPacket& packet, std::size_t index)
{
    switch (packet.RequestType()) {
    case SPT_MENU_ID:
        return IdListItem(packet.Payload(), 4, index);
    case SPT_STREAM_SELECT_ID:
        return IdListItem(packet.Payload(), 2, index);
    case SPT_ACTIVE_TEST:
        return ActiveTestItem(packet, index);
    default:
        return {};
    }
}

std::vector<std::uint32_t> ShareMemItemIds(const DiagPacket& packet, std::size_t most)
{
    std::vector<std::uint32_t> ids;
    for (Bytes item; ids.size() < most && (item = ShareMemItem(packet, ids.size())).size() >= kItemIdSize;)
        ids.push_back(ByteReader(item).U32BE());
    return ids;
}
