// The text files of the folder "HelpFile": the index of topics, and the pages. Both begin with two bytes that
// are passed over, and have comment lines that begin with "#".
#pragma once

#include "platform/Text.h"

#include <string>
#include <vector>

constexpr std::size_t kHelpMarkSize = 2; // the bytes at a file's start that are passed over

struct HelpTopic
{
    int level = 0; // 0 for "{text}", 1 for "[text]", 2 for any other line
    std::string text;

    std::string PageName() const; // what follows the first ":", as a text file
};

// The index's texts stay in the code page that it is written in.
std::vector<HelpTopic> ParseHelpIndex(std::string_view file, unsigned codePage = TextCodePage());

struct HelpLine
{
    bool isPicture = false; // a line that begins with a tag of eight characters, such as "[BITMAP]"
    std::string text;       // or the picture's file name
};

std::vector<HelpLine> ParseHelpPage(std::string_view file);
