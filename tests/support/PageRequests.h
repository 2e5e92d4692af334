// The payloads of the requests for the diagnosis pages.
#pragma once

#include "records/rows/StreamFrame.h"

inline ByteVector StreamPayload(const StreamFrame& frame)
{
    ByteWriter out;
    out.U16BE(frame.size());
    for (const StreamValue& value : frame)
        out.U32BE(value.id).Text(value.text);
    return out.Data();
}

inline ByteVector ActiveTestPayload(const std::vector<TextId>& captions, const StreamFrame& frame)
{
    ByteWriter out;
    out.U8(captions.size()).Zeros(5);
    for (const TextId id : captions)
        out.U32BE(id);
    return out.Append(StreamPayload(frame)).Data();
}

// The ids count up from "firstId".
inline StreamFrame UniformFrame(int count, const std::string& text, TextId firstId = 1)
{
    StreamFrame frame;
    for (int i = 0; i < count; ++i)
        frame.push_back({firstId + i, text});
    return frame;
}
