// The pages of a diagnosis so far, through which the link server's clients can go back and forward.
// Safe from any thread.
#pragma once

#include "platform/Bytes.h"

#include <mutex>
#include <optional>

class CPacketHistory
{
public:
    struct Entry
    {
        std::uint32_t id = 0; // 31 bits
        bool isAnswer = false;
        ByteVector packet;

        std::uint32_t StoredId() const { return id | std::uint32_t{isAnswer} << 31; } // as clients get it
    };

    // Empties the history and gives it room for that many bytes. A new or freed one has none.
    void Allocate(std::size_t size);
    void Free() { Allocate(0); }

    // False for a packet that is no menu, trouble-code, selection or data-stream page, and when the history is
    // full. Of a long run of data-stream packets it keeps the first five and the latest.
    bool Add(Bytes packet, std::uint32_t id, bool isAnswer);

    std::optional<Entry> First() const;
    std::optional<std::size_t> Find(Bytes packet) const;

    // The request is the id of the page that a client shows, then its answer there as a packet. The reply is the
    // id of the page that this leads to, then that packet. Nothing when there is none, or it would not fit.
    std::optional<ByteVector> Navigate(Bytes request, std::size_t capacity) const;

private:
    std::optional<std::size_t> Follow(std::size_t from, Bytes answer) const;

    mutable std::mutex m_lock;
    std::vector<Entry> m_entries;
    std::size_t m_capacity = 0;
    std::size_t m_used = 0;
};

std::uint32_t HashPacket(Bytes bytes);
std::uint32_t HashTextNoCase(std::string_view text);

// The rows of a data-stream page that a client has chosen too, out of those that the page's selection had.
std::optional<ByteVector> BuildStreamSelectionReply(Bytes stream, Bytes selection, Bytes answer, std::size_t capacity);
