// The record in the "Result" field of the upgrade queries and of their replies:
//
//   "pt:" 0 edition 0   state byte   two bytes   text
//
// In a file-map request the map follows the state in the state byte itself. A reply may come without the tag.
#pragma once

#include "upgrade/server/Frames.h"

#include <functional>

enum class RequestState : std::uint8_t
{
    Query = 0,
    Reserved = 1,
    UrlQuery = 2,
    FileMap = 3,
};

// How far a record's text lies behind its state byte.
constexpr std::size_t kStateToText = 3;

// The bytes that two zero-terminated texts take.
std::size_t TagLength(Bytes texts);

// A view of a frame. What it does not write stays as it was, and so does the check byte.
class CUpgradeRequest
{
public:
    explicit CUpgradeRequest(PACKET_EX_MOTOR& frame) : m_result(kResultField.WritableIn(frame)) {}

    void WriteEditionTag();
    bool HasTag() const;
    std::string GetPcPathKey() const;

    MutableBytes GetPayload() const { return m_result.subspan(GetPayloadOffset()); } // from the state byte on
    std::size_t GetPayloadOffset() const;                                            // in "Result"
    RequestState GetState() const;

    void SetState(RequestState state);
    void SetQuery() { SetState(RequestState::Query); }
    void SetUrlQuery(std::string_view text);
    // The result is that of "fillMap", which is given the payload.
    bool SetFileMapRequest(const std::function<bool(MutableBytes map)>& fillMap);

private:
    MutableBytes m_result;
};
