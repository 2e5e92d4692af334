#include "tools/data/TextSource.h"

#include "platform/Text.h"

#include <iconv.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLongestText = 0xFFFF - 2; // a record's length counts its own two bytes

TextId ParseId(std::string_view word)
{
    const bool hexadecimal = word.starts_with("0x");
    const char* const end = word.data() + word.size();
    TextId id = 0;
    const auto [stop, error] = std::from_chars(word.data() + (hexadecimal ? 2 : 0), end, id, hexadecimal ? 16 : 10);
    if (error != std::errc() || stop != end)
        throw DataError("\"" + std::string(word) + "\" is not a text id");
    return id;
}

std::string Unescape(std::string_view text)
{
    using namespace std::string_view_literals;
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        const std::size_t escape = ++i < text.size() ? "n0s\\"sv.find(text[i]) : std::string_view::npos;
        if (escape == std::string_view::npos)
            throw DataError("a backslash must be followed by n, 0, s or another backslash");
        plain += "\n\0 \\"sv[escape];
    }
    return plain;
}

// The name becomes a C++ constant.
bool IsIdentifier(std::string_view name)
{
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return !name.empty() && isLetter(name.front()) &&
           std::ranges::all_of(name, [&](char c) { return isLetter(c) || isDigit(c); });
}

SourceText ParseLine(const std::string& line, unsigned codePage)
{
    const std::size_t equals = line.find('=');
    std::istringstream words(line.substr(0, equals));
    std::string id, name, surplus;
    words >> id >> name >> surplus;
    if (equals == std::string::npos || id.empty() || !surplus.empty())
        throw DataError("expected \"<id> [name] = <text>\"");
    if (!name.empty() && !IsIdentifier(name))
        throw DataError("\"" + name + "\" is not a name of letters, digits and \"_\"");

    const auto text = FromUtf8(Unescape(TrimText(line.substr(equals + 1))), codePage);
    if (!text)
        throw DataError(Format("the text has a character that code page %u lacks", codePage));
    if (text->size() > kLongestText)
        throw DataError("the text is too long for a record");
    return {ParseId(id), name, *text};
}

} // namespace

bool IsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t size = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
        if (size == 0 || i + size > text.size())
            return false;
        for (const char c : text.substr(i + 1, size - 1)) {
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
                return false;
        }
        i += size;
    }
    return true;
}

std::optional<std::string> FromUtf8(std::string_view text, unsigned codePage)
{
    const iconv_t converter = iconv_open(Format("CP%u", codePage).c_str(), "UTF-8");
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        throw DataError(Format("this machine cannot convert to code page %u", codePage));

    std::string input(text);
    std::string output(text.size(), '\0'); // none of our code pages is longer than UTF-8
    char* from = input.data();
    char* to = output.data();
    std::size_t fromLeft = input.size();
    std::size_t toLeft = output.size();
    const bool converted = iconv(converter, &from, &fromLeft, &to, &toLeft) == 0;
    iconv_close(converter);

    output.resize(output.size() - toLeft);
    return converted ? std::optional(output) : std::nullopt;
}

std::vector<SourceText> ParseTextSource(std::string_view source, const std::string& fileName, unsigned codePage)
{
    if (source.starts_with(kByteOrderMark))
        source.remove_prefix(kByteOrderMark.size());

    std::vector<SourceText> texts;
    std::set<TextId> ids;
    std::set<std::string> names;
    int number = 0;
    for (const std::string& untrimmed : SplitLines(source)) {
        ++number;
        const std::string line = TrimText(untrimmed);
        if (line.empty() || line.starts_with('#'))
            continue;
        try {
            if (!IsUtf8(line))
                throw DataError("the line is not UTF-8");
            texts.push_back(ParseLine(line, codePage));
            if (!ids.insert(texts.back().id).second)
                throw DataError(Format("id %u is repeated", texts.back().id));
            if (const std::string& name = texts.back().name; !name.empty() && !names.insert(name).second)
                throw DataError("the name " + name + " is repeated");
        } catch (const DataError& error) {
            throw DataError(Format("%s:%d: %s", fileName.c_str(), number, error.what()));
        }
    }
    return texts;
}

void RequireSameIds(const std::vector<SourceText>& texts, const std::string& fileName,
                    const std::vector<SourceText>& model)
{
    std::string faults;
    const auto noteAbsent = [&](const auto& from, const auto& in, const char* fault) {
        for (const SourceText& text : from) {
            if (std::ranges::find(in, text.id, &SourceText::id) == in.end())
                faults += Format("%s: id %u is %s\n", fileName.c_str(), text.id, fault);
        }
    };
    noteAbsent(model, texts, "missing");
    noteAbsent(texts, model, "surplus");
    if (!faults.empty())
        throw DataError(TrimText(faults));
}
