// The four input requests and their answers. These values go to a control unit, so none is silently changed.
#pragma once

#include "platform/Bytes.h"

#include <optional>

constexpr std::size_t kLongestShortInput = 49; // of SPT_INPUTSTRING and SPT_INPUT_NUMBER_EX, in bytes

struct InputRequest
{
    std::string title;
    std::string prompt;
    // SPT_INPUT_NUMBER_EX only.
    std::string defaultNumber;
    std::size_t decimals = 0;
};

InputRequest ParseInputRequest(int type, Bytes payload);

// Nothing for a text that this type of request cannot take. Empty for a type that is no input request.
std::optional<ByteVector> EncodeInputAnswer(int type, std::string_view text);
ByteVector EncodeInputCancel(int type, const InputRequest& request);

// What a decimal number's edit holds after a change, typed or pasted: an optional "-", digits, and at most one
// point that is not first. Surplus decimals are cut, a deletion is always allowed, anything else is undone.
std::string FilterNumberInput(std::string_view before, std::string_view after, std::size_t decimals);
