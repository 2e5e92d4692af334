/*
 * Reads the captions and live rows of a test from a packet, and packs the answer that reports a
 * pressed entry.
 */
#include "screens/activetest/ActiveTestRequest.h"

#include <algorithm>

namespace {

constexpr std::size_t kMostEntries = 9;
constexpr std::size_t kMostRows = 100;

} // namespace

// The rows follow all the captions, though only the first are taken.
ActiveTestRequest ParseActiveTestRequest(const DiagPacket& packet)
{
    ByteReader in(packet.Payload());
    const std::size_t entryCount = in.U8();
    // With 12 entries all 12 ids are skipped, so the rows are found although nine captions are
    // kept.
    in.Skip(5 + entryCount * kItemIdSize);
    ActiveTestRequest request{.captionIds = ShareMemItemIds(packet, std::min(entryCount, kMostEntries))};
    if (!in.Overran()) {
        request.tooManyRows = ByteReader(in.Rest()).U16BE() > kMostRows;
        request.rows = ParseStreamFrame(in.Rest());
    }
    return request;
}

ByteVector ActiveTestReply(std::optional<int> pressedEntry)
{
    // No press gives FF FF 00, entry 2 gives 00 02 01.
    return ByteWriter().U16BE(pressedEntry.value_or(0xFFFF)).U8(pressedEntry.has_value()).Data();
}
