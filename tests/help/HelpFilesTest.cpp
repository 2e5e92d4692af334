#include "ui/help/HelpFiles.h"

#include <gtest/gtest.h>

TEST(HelpFiles, ReadAnyLineEndsAndAnyLength)
{
    std::string index;
    for (const HelpTopic& topic :
         ParseHelpIndex("##{Basics}\r\n# note\r\n\r\n[Start]\tx\nConnect:conn\n{\n" + std::string(5000, 'x')))
        index += std::to_string(topic.level) + topic.PageName() + " ";
    EXPECT_EQ(index, "0Basics.txt 1Start.txt 2conn.txt 0.txt 2" + std::string(127, 'x') + ".txt ");

    std::string page;
    for (const HelpLine& line : ParseHelpPage("..text\r\n#note\n\n[BITMAP]a.bmp\tnote\r\n[x\n"))
        page += (line.isPicture ? "*" : "") + line.text + "|";
    EXPECT_EQ(page, "text||*a.bmp|*|");
    EXPECT_TRUE(ParseHelpPage("x").empty());
}
