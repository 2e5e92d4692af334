// Trouble-code ids, and the texts of the trouble-code library that stand for them.
//
// An id has the vehicle category in its upper 16 bits and the code in the lower 16, in the two-byte form of
// SAE J2012: two bits for the letter (P, C, B, U), then the digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using DtcId = std::uint32_t;

constexpr std::string_view kConnectorCategory = "0000"; // its "codes" are connectors

// A code without a letter is read as decimal or hexadecimal, as the brand writes them.
DtcId PackDtcId(std::string_view category, std::string_view code, bool decimal);
std::string DtcCategoryText(DtcId id);   // as in "6010"
std::string GetBrandFromDtcId(DtcId id); // as in "DTCLib\KYMCO\"

// A category or a connector.
struct DtcEntry
{
    std::string name;
    std::uint32_t id = 0;
};

// A value of the category file: a hexadecimal id, a separator and a name.
std::optional<DtcEntry> ParseDtcEntry(std::string_view value);

std::string StripLanguageSuffix(std::string_view name);
std::string CodeOfMovie(std::string_view fileName); // "6010-P0123_EN.swf" gives "P0123"
// The codes of a category's movies, each once, in the order of the names; connector pictures give none.
std::vector<std::string> CodesOfMovies(const std::vector<std::string>& fileNames);
