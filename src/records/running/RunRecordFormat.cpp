/*
 * Turns headers and values into bytes and back. WriteItem and ReadItem depend on each other: the
 * writer keeps "@" out of a text so that the reader can stop at the first one. Samples and texts
 * are encoded without a header, so that blocks of them can be appended one after another.
 */
#include "records/running/RunRecordFormat.h"

#include "platform/Text.h"

#include <bit>

namespace {

constexpr std::string_view kSeparator = "@";
constexpr std::size_t kLongestItem = 63;

void WriteItem(ByteWriter& out, std::string_view text)
{
    // "a@b" becomes "a b@", and an empty text becomes " @".
    std::string item = ReplaceText(text.empty() ? " " : text, kSeparator, " ").append(kSeparator);
    // The item has at least two bytes here, a blank standing in for an empty text, so the index is
    // valid.
    if (FindText(item, kSeparator) == item.npos)
        item[item.size() - 2] = ' '; // half a character, which would take the separator for its other half
    out.Append(AsBytes(item));
}

std::optional<std::string_view> ReadItem(ByteReader& in)
{
    const std::size_t end = FindText(AsText(in.Rest()), kSeparator);
    if (end == std::string_view::npos)
        return std::nullopt;
    // Takes the separator too but returns only the text: "12@7@" gives "12" and leaves "7@".
    return AsText(in.Take(end + kSeparator.size())).substr(0, end);
}

} // namespace

ByteVector EncodeRecordHeader(const RunRecordHeader& header)
{
    ByteWriter out;
    WriteItem(out, header.text1);
    WriteItem(out, header.text2);
    return out.U32LE(header.a).U32LE(header.b).Data();
}

ByteVector EncodeSamples(std::span<const float> samples)
{
    ByteWriter out;
    for (const float sample : samples)
        out.U32LE(std::bit_cast<std::uint32_t>(sample));
    return out.Data();
}

ByteVector EncodeTexts(std::span<const std::string> texts)
{
    ByteWriter out;
    for (const std::string& text : texts) {
        if (!text.empty())
            WriteItem(out, text);
    }
    return out.Data();
}

std::optional<RunRecordContent> ParseRunRecord(Bytes file)
{
    ByteReader in(file);
    const auto first = ReadItem(in);
    const auto second = ReadItem(in);
    if (!first || !second)
        return std::nullopt;
    // Braces evaluate from left to right, so a is read before b and the rest is what follows both.
    // Arguments of an ordinary call would have no such order.
    return RunRecordContent{
        {std::string(*first), std::string(*second), static_cast<int>(in.U32LE()), static_cast<int>(in.U32LE())},
        in.Rest()};
}

std::optional<std::vector<float>> ParseSamples(Bytes data, std::size_t skip, std::size_t most)
{
    // Dividing avoids an overflow of skip * 4. Ten bytes hold two whole floats: a skip of 2 gives
    // an empty list, a skip of 3 gives nothing.
    if (skip > data.size() / sizeof(float))
        return std::nullopt;
    std::vector<float> samples;
    // Bytes at the end that do not make a whole float are left out.
    for (ByteReader in(data, skip * sizeof(float)); samples.size() < most && in.Rest().size() >= sizeof(float);)
        samples.push_back(std::bit_cast<float>(in.U32LE()));
    return samples;
}

std::optional<std::vector<std::string>> ParseTexts(Bytes data, std::size_t skip, std::size_t most)
{
    ByteReader in(data);
    // Texts vary in length, so the skipped ones have to be read through.
    for (; skip > 0; --skip) {
        if (!ReadItem(in))
            return std::nullopt;
    }
    std::vector<std::string> texts;
    while (texts.size() < most) {
        const auto item = ReadItem(in);
        // A last text without its separator is not returned: "1@2" gives only "1".
        if (!item)
            break;
        texts.push_back(CutText(*item, kLongestItem));
    }
    return texts;
}
