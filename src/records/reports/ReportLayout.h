// The arithmetic of a printed report, in the printer's units.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The room around a table cell's text.
constexpr int kCellLeft = 20;
constexpr int kCellRight = 5;
constexpr int kCellAboveAndBelow = 15;

// The text widths of columns that share a page. When they are wider than the page, the last gives way.
std::vector<int> ColumnWidths(int printWidth, std::span<const float> fractions);

using CharacterWidth = std::function<int(std::string_view character)>;

// The bytes at the start of a text that stay below a width; at least one character.
std::size_t FittingLength(std::string_view text, int width, const CharacterWidth& widthOf);

// Puts a line feed wherever the next character would reach the width. The result is cut at 2047 bytes.
std::string WrapText(std::string_view text, int width, const CharacterWidth& widthOf);
