// One frame of live values, as data-stream and active-test requests carry it.
#pragma once

#include "foundation/library/TextLibrary.h"

struct StreamValue
{
    TextId id = 0;
    std::string text;

    bool operator==(const StreamValue&) const = default;
};

using StreamFrame = std::vector<StreamValue>;

// A count, then that many ids, each followed by a zero-terminated text. The frame ends where the bytes do, and a
// text is cut to 127 bytes.
StreamFrame ParseStreamFrame(Bytes bytes);
