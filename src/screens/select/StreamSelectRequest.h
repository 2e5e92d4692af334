// A request to choose data-stream items, and its answers. Both carry the checks as a bit map, with the first row
// in the highest bit of the first byte.
#pragma once

#include "foundation/library/TextLibrary.h"
#include "foundation/link/DiagPacket.h"

struct StreamSelectRequest
{
    int firstRow = 0;
    std::vector<TextId> ids;
    std::vector<bool> checked; // one for each id
};

StreamSelectRequest ParseStreamSelectRequest(const DiagPacket& packet);

// "row" tells the diagnosis program where the user was; only its low byte is sent.
ByteVector StreamSelectReply(int row, const std::vector<bool>& checked);
ByteVector StreamSelectCancelReply(std::size_t rowCount);
