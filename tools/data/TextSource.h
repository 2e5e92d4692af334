// The readable source of a text library: UTF-8, one text on a line.
//
//     # A comment
//     8201 IDT_OK = OK                 an id, optionally a name for it, "=", the text
//     0x00010005 = Engine speed\0rpm
//
// In a text "\n" is a line feed, "\0" starts the second string, "\s" is a blank that is not trimmed away
// and "\\" is a backslash.
#pragma once

#include "foundation/library/TextLibrary.h"

#include <stdexcept>
#include <string>
#include <vector>

// What the data tool reports to its user before it gives up.
struct DataError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

struct SourceText
{
    TextId id = 0;
    std::string name;
    std::string text; // in the code page
};

// Throws a DataError that names file and line.
std::vector<SourceText> ParseTextSource(std::string_view source, const std::string& fileName, unsigned codePage);

// Throws a DataError that names the ids which a translation lacks, or has beyond its model.
void RequireSameIds(const std::vector<SourceText>& texts, const std::string& fileName,
                    const std::vector<SourceText>& model);

bool IsUtf8(std::string_view text);
// Nothing when the code page lacks a character, or the text is not UTF-8.
std::optional<std::string> FromUtf8(std::string_view text, unsigned codePage);
