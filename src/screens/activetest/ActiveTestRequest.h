// An active-test request, which of its entries the buttons show, and the answer.
#pragma once

#include "foundation/link/DiagPacket.h"
#include "records/rows/StreamFrame.h"

struct ActiveTestRequest
{
    std::vector<TextId> captionIds; // the first nine
    bool tooManyRows = false;       // such a frame is neither shown nor answered
    StreamFrame rows;
};

ActiveTestRequest ParseActiveTestRequest(const DiagPacket& packet);

ByteVector ActiveTestReply(std::optional<int> pressedEntry);

// The entries have eight buttons. When they do not fit, the first and the last button move the others along.
struct EntryPaging
{
    static constexpr int kButtons = 8;

    int entryCount = 0;

    bool IsNeeded() const { return entryCount > kButtons; }
    int ShownCount() const { return IsNeeded() ? kButtons - 2 : entryCount; }
    int LastOffset() const { return entryCount - ShownCount(); }
};
