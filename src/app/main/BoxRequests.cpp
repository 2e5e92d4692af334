/*
 * Turns the payload of a text-window request into a BoxRequest: two texts in a row, the title
 * first, are cut to the limits of their kind of window. Nothing is kept between calls.
 */
#include "app/main/BoxRequests.h"

#include "foundation/library/TextLibrary.h"
#include "platform/Text.h"

namespace {

struct TextLimits
{
    std::size_t title;
    std::size_t text;
};

constexpr TextLimits kBusyLimits{127, 511};
constexpr TextLimits kMessageLimits{255, 1023};
constexpr std::size_t kCountdownLimit = 499;

BoxRequest ReadTitleAndText(Bytes payload, std::size_t offset, TextLimits limits)
{
    ByteReader in(payload, offset);
    // Braces evaluate their initializers from left to right, so the title is read before the text
    // although both calls advance one reader.
    return {.title = CutText(in.Text(), limits.title), .text = CutText(in.Text(), limits.text)};
}

} // namespace

BoxRequest ParseBusyBoxRequest(Bytes payload)
{
    return ReadTitleAndText(payload, 0, kBusyLimits);
}

BoxRequest ParseMessageBoxRequest(Bytes payload)
{
    // The texts start at byte 2. Byte 0 is the button set.
    const BoxRequest whole = ReadTitleAndText(payload, 2, kMessageLimits);
    return {.title = whole.title,
            .text = GetTextPart(whole.text),
            .sound = GetSoundPart(whole.text),
            .buttonSet = ByteReader(payload).U8()};
}

BoxRequest ParseNoticeRequest(Bytes payload, std::size_t offset)
{
    return ReadTitleAndText(payload, offset, kMessageLimits);
}

std::string FormatCountdown(std::string_view text, int seconds)
{
    return CutText(std::string(text) + Format("\n%d second !!!", seconds), kCountdownLimit);
}
