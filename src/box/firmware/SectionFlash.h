// Writing one section of the firmware into its memory area of the box.
#pragma once

#include "box/commands/BoxFrames.h"
#include "box/link/BoxLink.h"

// Section n comes in the file "n.BIN" and belongs in the nth of these areas.
constexpr std::array<std::uint8_t, 7> kSectionAreas{0x08, 0x09, 0x0B, 0x0C, 0x0D, 0x0E, 0x0A};
constexpr int kSectionCount = kSectionAreas.size();

constexpr std::size_t kSectionPageSize = 128;
constexpr std::size_t kMaxSectionSize = kMaxPages * kSectionPageSize;

enum class FlashResult
{
    Written,
    TooLarge,
    NoHandshake,
    HardwareFault,
    PageCountRefused,
    StartAddressRefused,
    PageRefused,
    EndRefused,
    ResetRefused, // all pages are in the box
};

enum class FlashEvent
{
    SelectUnanswered, // the sequence goes on: the box may be in the area already
    Switching,
    Switched,
    FirstPageDue,
    PageWritten,
};

struct FlashOptions
{
    Milliseconds afterSelect{150};
    std::function<void(FlashEvent)> report = [](FlashEvent) {};
};

// "section" is 1 to kSectionCount. The port is closed afterwards.
FlashResult FlashSection(BoxLink& link, int section, Bytes content, const FlashOptions& options = {});
