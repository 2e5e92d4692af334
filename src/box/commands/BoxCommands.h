// The timing of the box's numbered commands at 19200 baud, one row each.
#pragma once

#include "box/commands/BoxFrames.h"
#include "box/link/BoxLink.h"

namespace box {

using namespace std::chrono_literals;

constexpr LinkTiming kCommandTiming{
    .beforeSend = 50ms, .beforeResend = 100ms, .sendLimit = 2s, .poll = 50ms, .afterReply = 50ms, .receiveLimit = 1s};

struct Command
{
    BoxCommandCode code;
    Exchange exchange;
    std::size_t tested = kReplyCode; // the one byte of the reply that decides
    std::uint8_t expected = code;
};

constexpr Command kHandshake{BOX_CMD_HANDSHAKE, {.tries = 10, .before = 100ms, .after = 150ms, .replySize = 8}};

inline ExchangeResult Run(BoxLink& link, const Command& command, Bytes data = {})
{
    return link.Run(BuildBoxFrame(command.code, data), command.exchange, ByteIs(command.tested, command.expected));
}

// The box then switches to that memory area, and the port is closed meanwhile.
inline ExchangeResult SelectArea(BoxLink& link, std::uint8_t area, int tries, Milliseconds pause = 150ms)
{
    return link.Run(BuildSelectFrame(SelectKind::Area, area), {.tries = tries, .after = pause, .replySize = 7},
                    ByteIs(kReplyCode, SelectAnswer(area)));
}

// Brings the box back from a memory area.
constexpr Command LeaveArea(int receives)
{
    return {
        BOX_CMD_RESET, {.tries = 10, .before = 100ms, .replySize = 8, .receives = receives}, kReplyCode, kResetDone};
}

} // namespace box
