// The payloads of the requests that put up a text window.
#pragma once

#include "platform/Bytes.h"

struct BoxRequest
{
    std::string title;
    std::string text;
    std::string sound;
    std::uint8_t buttonSet = 0;
};

BoxRequest ParseBusyBoxRequest(Bytes payload); // also that of the countdown
BoxRequest ParseMessageBoxRequest(Bytes payload);
BoxRequest ParseNoticeRequest(Bytes payload, std::size_t offset);

std::string FormatCountdown(std::string_view text, int seconds);
