#include "upgrade/server/Replies.h"

#include "platform/Text.h"

HResult MapReplyWord(std::string_view text)
{
    constexpr std::pair<std::string_view, HResult> kWords[] = {
        {"na", hr::InvalidData},
        {"reg", hr::NotAuthenticated},
        {"over", hr::NoMoreItems},
        {"no", hr::InvalidArg},
    };
    for (const auto& [word, result] : kWords) {
        if (EqualsNoCase(text, word))
            return result;
    }
    return hr::Ok;
}

HResult ParseHardUpgradeReply(PACKET_EX_MOTOR& frame)
{
    if (!HasMagic(frame) || !IsUpgradeQuery(GetType(frame)))
        return hr::Fail;
    DecipherPacketExFields(frame);
    return MapReplyWord(GetResultText(frame));
}

std::optional<Version> ParseVersionText(std::string_view text)
{
    constexpr std::size_t kShortest = 4;
    constexpr std::size_t kMajorDigits = 2;
    if (text.size() < kShortest)
        return std::nullopt;

    const auto number = [](std::string_view digits) { return static_cast<std::uint8_t>(ParseInt(digits)); };
    if (const std::size_t point = text.find('.'); point != text.npos)
        return Version{number(text.substr(0, point)), number(text.substr(point + 1))};
    return Version{number(text.substr(0, kMajorDigits)), number(text.substr(kMajorDigits))};
}

std::optional<PackageReply> ParsePackageReply(const PACKET_EX_MOTOR& frame, std::size_t textOffset)
{
    ByteReader in(kResultField.In(frame), textOffset);
    PackageReply reply{.url = in.Text()};
    if (const std::string next = in.Text(); next != "packeted_file_end")
        reply.nextLine = ParseInt(next);
    if (in.Overran())
        return std::nullopt;
    return reply;
}
