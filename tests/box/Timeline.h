// When the frames went out, for comparing with the pauses that the box relies on.
#pragma once

#include "tests/support/ScriptedWire.h"

// The milliseconds from each frame to the next; the first counts from the start.
inline std::vector<int> Intervals(const ScriptedWire& wire)
{
    std::vector<int> intervals;
    Milliseconds last{};
    for (const ScriptedWire::Sent& sent : wire.sent) {
        intervals.push_back(static_cast<int>((sent.time - last).count()));
        last = sent.time;
    }
    return intervals;
}

constexpr std::string_view kResetHex = "55 AA 00 05 5A 55 55";
