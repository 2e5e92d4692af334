#include "ui/help/HelpFiles.h"

#include "platform/Text.h"

namespace {

constexpr std::size_t kPictureTagSize = 8;
constexpr std::size_t kLongestTopic = 127;

std::vector<std::string> ContentLines(std::string_view file)
{
    std::vector<std::string> lines = SplitLines(file.substr(std::min(kHelpMarkSize, file.size())));
    std::erase_if(lines, [](const std::string& line) { return line.starts_with('#'); });
    return lines;
}

std::string FirstField(const std::string& line)
{
    return line.substr(0, line.find_first_of("\t\r"));
}

} // namespace

std::string HelpTopic::PageName() const
{
    return text.substr(text.find(':') + 1) + ".txt";
}

std::vector<HelpTopic> ParseHelpIndex(std::string_view file, unsigned codePage)
{
    std::vector<HelpTopic> topics;
    for (const std::string& line : ContentLines(file)) {
        std::string text = FirstField(line);
        if (text.empty())
            continue;
        const int level = text.front() == '{' ? 0 : text.front() == '[' ? 1 : 2;
        if (level < 2)
            text = CutText(text, text.size() - 1, codePage).erase(0, 1);
        topics.push_back({level, CutText(text, kLongestTopic, codePage)});
    }
    return topics;
}

std::vector<HelpLine> ParseHelpPage(std::string_view file)
{
    std::vector<HelpLine> lines;
    for (const std::string& line : ContentLines(file)) {
        const bool isPicture = line.starts_with('[');
        lines.push_back({isPicture, isPicture ? FirstField(line).erase(0, kPictureTagSize) : line});
    }
    return lines;
}
