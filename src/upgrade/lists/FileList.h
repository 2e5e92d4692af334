// The list of a release's files, and the bit map that tells the server which of them are current here.
//
//   check byte, line end
//   Config\Skin_EN.DAT,2007.6.11. 9...5:7__307
//   Kavro.exe,d
#pragma once

#include "platform/Bytes.h"

#include <functional>
#include <optional>

// The lines behind the check line; nothing when the check byte does not fit them.
std::optional<std::vector<std::string>> ParseFileList(std::string_view content);
std::string ComposeFileList(const std::vector<std::string>& lines);

struct ListLine
{
    std::string path;
    std::string date; // empty for a program, which is always fetched
};

ListLine ParseListLine(std::string_view line);

bool IsNotExeName(std::string_view name);
bool IsSkippedListName(std::string_view name);

// True within the same hour and three seconds, which allows for file systems that keep even seconds only.
bool CompareFileDate(std::string_view installed, std::string_view listed);

// Line k has bit k + 3, counted from the top bit of the first byte. A line beyond the map reads as not current.
constexpr int kMapIsWhole = -1; // the "line" of the bit that says that every line has one
void SetMapBit(MutableBytes map, int line, bool value);
bool GetMapBit(Bytes map, int line);

// Bits behind the last line stay as they are.
void FillFileMap(const std::vector<std::string>& lines, const std::function<bool(const ListLine&)>& isCurrent,
                 MutableBytes map);
