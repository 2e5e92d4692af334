// Where the lines of the text window end.
#pragma once

#include <functional>
#include <string>
#include <vector>

// At real line ends, and at the escapes "\n" and "\r" as libraries and diagnosis programs write them.
// A text that ends in a break gets no empty last line.
std::vector<std::string> SplitAtBreaks(std::string_view text);

struct BreakRules
{
    int width = 0;
    std::function<int(wchar_t)> measure;
    bool chinese = false;   // break by punctuation, not only at blanks
    bool joinLines = false; // real line ends do not count
};

// Lines that each fit the width. They lose their leading blanks, and empty ones are dropped.
std::vector<std::string> BreakTextLines(std::string_view text, const BreakRules& rules);

bool IsFullOpeningBracket(wchar_t c); // of either width
