#include "app/dialogs/InputRequest.h"

#include "foundation/link/DiagPacket.h"
#include "platform/Text.h"

#include <algorithm>
#include <charconv>

namespace {

ByteVector ExtendedAnswer(std::string_view text)
{
    return ByteWriter().U8(0xFF).U8(0x00).Text(text).Data();
}

std::optional<ByteVector> IntegerAnswer(std::string_view text)
{
    // A sign of either kind, and then digits alone.
    if (text.size() > 1 && text[0] == '+' && text[1] >= '0' && text[1] <= '9')
        text.remove_prefix(1);
    std::int32_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return ByteWriter().U32BE(number).Data();
}

bool IsDeletion(std::string_view before, std::string_view after)
{
    const std::size_t common = std::ranges::mismatch(after, before).in1 - after.begin();
    return after.size() <= before.size() && before.ends_with(after.substr(common));
}

} // namespace

InputRequest ParseInputRequest(int type, Bytes payload)
{
    ByteReader in(payload);
    InputRequest request{.title = in.Text(), .prompt = in.Text()};
    if (type == SPT_INPUT_NUMBER_EX) {
        request.defaultNumber = in.Text();
        request.decimals = std::max(0, ParseInt(in.Text()));
    }
    return request;
}

std::optional<ByteVector> EncodeInputAnswer(int type, std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    switch (type) {
    case SPT_INPUTBOX_TEXT:
        return IntegerAnswer(TrimText(text));
    case SPT_INPUTSTRING:
        return text.size() <= kLongestShortInput ? std::optional(ByteWriter().Text(text).Data()) : std::nullopt;
    case SPT_INPUT_NUMBER_EX:
    case SPT_INPUTSTRING_EX:
        return ExtendedAnswer(text);
    default:
        return ByteVector();
    }
}

ByteVector EncodeInputCancel(int type, const InputRequest& request)
{
    switch (type) {
    case SPT_INPUTBOX_TEXT:
        return ByteVector(4);
    case SPT_INPUTSTRING:
        return ByteVector(1);
    case SPT_INPUT_NUMBER_EX:
        return ExtendedAnswer(request.defaultNumber);
    case SPT_INPUTSTRING_EX:
        return ExtendedAnswer("");
    default:
        return {};
    }
}

std::string FilterNumberInput(std::string_view before, std::string_view after, std::size_t decimals)
{
    if (IsDeletion(before, after))
        return std::string(after);

    const std::size_t point = after.find('.');
    const bool hasPoint = point != std::string_view::npos;
    const bool pointAllowed = point != 0 && decimals > 0 && point == after.rfind('.');
    if (after.find_first_not_of("0123456789.", after.starts_with('-')) != std::string_view::npos ||
        (hasPoint && !pointAllowed))
        return std::string(before);
    return std::string(hasPoint ? after.substr(0, point + 1 + decimals) : after);
}
