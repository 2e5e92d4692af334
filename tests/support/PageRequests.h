// The payloads of the requests for the diagnosis pages.
#pragma once

#include "foundation/link/DiagPacket.h"
#include "records/rows/StreamFrame.h"

// A request as the diagnosis program leaves it in the shared block.
inline ByteVector RequestPacket(int type, Bytes payload)
{
    ByteWriter packet;
    packet.U16BE(kDiagHeaderSize + payload.size()).U8(0).U8(type).Append(payload);
    return packet.Data();
}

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
