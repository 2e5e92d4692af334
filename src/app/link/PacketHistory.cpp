#include "app/link/PacketHistory.h"

#include "foundation/link/DiagPacket.h"
#include "platform/Text.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr std::uint32_t kIdMask = 0x7FFFFFFF;
constexpr std::size_t kIdSize = 4;
constexpr std::size_t kRowsOffset = 6;
constexpr std::uint16_t kNoSelection = 0xFFFF;

int TypeOf(Bytes packet)
{
    return DiagPacket(packet).RequestType();
}

// A packet ends where its length field says, or sooner.
Bytes Declared(Bytes packet)
{
    return Slice(packet, 0, DiagPacket(packet).TotalLength());
}

Bytes BitMapOf(Bytes selection)
{
    ByteReader in(selection, kRowsOffset);
    return in.Take(in.U8());
}

// The same page shown twice has the same key; the cursor's place, at the start of the payload, is left out.
auto PacketKey(Bytes packet)
{
    const int type = TypeOf(packet);
    const std::size_t content = type == SPT_MENU_ID ? 8 : type == SPT_STREAM_SELECT_ID ? 6 : kDiagHeaderSize;
    return std::tuple(type, packet.size(), HashPacket(Slice(packet, content)));
}

struct Move
{
    bool forward = false;
    std::uint16_t selection = kNoSelection;
};

Move GetPacketDirection(Bytes packet, bool isAnswer)
{
    const std::uint16_t word = ByteReader(packet, kDiagHeaderSize).U16BE();
    switch (TypeOf(packet)) {
    case SPT_MENU_ID:
        return {word != kNoSelection, word};
    case SPT_TROUBLE_CODE_ID:
        return {word != 0, word};
    case SPT_STREAM_SELECT_ID:
        return {!isAnswer && std::ranges::any_of(BitMapOf(packet), [](std::uint8_t bits) { return bits != 0; })};
    case SPT_DATASTREAM_ID:
        return {isAnswer && word >> 8 == 0};
    default:
        return {};
    }
}

} // namespace

std::uint32_t HashPacket(Bytes bytes)
{
    std::uint32_t hash = 0;
    for (const std::uint8_t byte : bytes)
        hash = hash * 16777619 ^ byte;
    return hash;
}

std::uint32_t HashTextNoCase(std::string_view text)
{
    return HashPacket(AsBytes(UpperCase(text)));
}

std::optional<ByteVector> BuildStreamSelectionReply(Bytes stream, Bytes selection, Bytes answer, std::size_t capacity)
{
    const Bytes shown = BitMapOf(selection);
    const Bytes wanted = BitMapOf(answer);
    if (std::min({stream.size(), selection.size(), answer.size()}) <= kRowsOffset || shown.size() != wanted.size())
        return std::nullopt;

    ByteReader in(stream, kRowsOffset);
    ByteWriter rows;
    std::uint16_t count = 0;
    for (std::size_t bit = 0; bit < 8 * shown.size(); ++bit) {
        const int mask = 0x80 >> bit % 8;
        if (!(shown[bit / 8] & mask))
            continue;
        const std::uint32_t id = in.U32BE();
        const std::string value = in.Text();
        if (in.Overran() || !(wanted[bit / 8] & mask))
            continue;
        if (kRowsOffset + rows.Size() + kIdSize + value.size() + 1 > capacity)
            break;
        rows.U32BE(id).Text(value);
        ++count;
    }

    ByteWriter out;
    out.U16BE(kRowsOffset + rows.Size()).Append(Slice(stream, 2, 2)).U16BE(count).Append(rows.Data());
    return out.Data();
}

void CPacketHistory::Allocate(std::size_t size)
{
    const std::lock_guard lock(m_lock);
    m_entries.clear();
    m_capacity = size;
    m_used = 0;
}

bool CPacketHistory::Add(Bytes packet, std::uint32_t id, bool isAnswer)
{
    constexpr std::size_t kLongestRun = 6;
    packet = Declared(packet);
    const int type = TypeOf(packet);

    const std::lock_guard lock(m_lock);
    if (type < SPT_MENU_ID || type > SPT_DATASTREAM_ID || packet.size() >= m_capacity - m_used)
        return false;

    const auto isStream = [](const Entry& entry) { return TypeOf(entry.packet) == SPT_DATASTREAM_ID; };
    if (type == SPT_DATASTREAM_ID && m_entries.size() > kLongestRun &&
        std::all_of(m_entries.end() - kLongestRun, m_entries.end(), isStream)) {
        m_used -= m_entries.back().packet.size();
        m_entries.pop_back();
    }
    m_entries.push_back({id & kIdMask, isAnswer, {packet.begin(), packet.end()}});
    m_used += packet.size();
    return true;
}

std::optional<CPacketHistory::Entry> CPacketHistory::First() const
{
    const std::lock_guard lock(m_lock);
    return m_entries.empty() ? std::nullopt : std::optional(m_entries.front());
}

std::optional<std::size_t> CPacketHistory::Find(Bytes packet) const
{
    constexpr std::size_t kTypeOffset = 3; // the reply type before it does not count
    const std::lock_guard lock(m_lock);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (std::ranges::equal(Slice(m_entries[i].packet, kTypeOffset), Slice(Declared(packet), kTypeOffset)))
            return i;
    }
    return std::nullopt;
}

// Walks from a page in the answer's direction to the nearest packet stored as an answer. Forward, only along
// the same choice.
std::optional<std::size_t> CPacketHistory::Follow(std::size_t from, Bytes answer) const
{
    const Move move = GetPacketDirection(answer, false);
    const int step = move.forward ? 1 : -1;
    for (std::size_t i = from + step; i < m_entries.size(); i += step) {
        if (m_entries[i].isAnswer)
            return i;
        const Move stored = GetPacketDirection(m_entries[i].packet, false);
        if (!stored.forward || (move.forward && stored.selection != move.selection))
            break;
    }
    return std::nullopt;
}

std::optional<ByteVector> CPacketHistory::Navigate(Bytes request, std::size_t capacity) const
{
    ByteReader in(request);
    const std::uint32_t requested = in.U32BE();
    const Bytes answer = Declared(in.Rest());

    const std::lock_guard lock(m_lock);
    if (requested == 0 || m_entries.empty())
        return std::nullopt;

    const auto reply = [&](const Entry& page, const std::optional<ByteVector>& packet) -> std::optional<ByteVector> {
        if (!packet || kIdSize + packet->size() > capacity)
            return std::nullopt;
        return ByteWriter().U32BE(page.StoredId()).Append(*packet).Data();
    };

    const auto shown = std::ranges::find(m_entries, requested & kIdMask, &Entry::id);
    if (shown == m_entries.end())
        return reply(m_entries.front(), m_entries.front().packet);

    const auto key = PacketKey(shown->packet);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const bool isSamePage = m_entries[i].id == shown->id || PacketKey(m_entries[i].packet) == key;
        const auto target = isSamePage ? Follow(i, answer) : std::nullopt;
        if (!target)
            continue;

        const Entry& page = m_entries[*target];
        if (*target < i || TypeOf(answer) != SPT_STREAM_SELECT_ID || m_entries[*target - 1].isAnswer)
            return reply(page, page.packet);
        if (TypeOf(page.packet) == SPT_DATASTREAM_ID)
            return reply(page, BuildStreamSelectionReply(page.packet, m_entries[*target - 1].packet, answer,
                                                         capacity - std::min(capacity, kIdSize)));
    }
    return reply(*shown, shown->packet);
}
