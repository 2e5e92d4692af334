// The bytes of a running record's files. Each begins with a header: two texts, each ended by "@", and two
// little-endian 32-bit numbers. In a row's file the values follow, as floats or as texts ended by "@".
#pragma once

#include "platform/Bytes.h"

#include <optional>

//          text1        text2       a                   b
// "log"    start time   menu path   number of rows      language
// "ds_N"   name         unit        1 when numeric      the row's nBitS
struct RunRecordHeader
{
    std::string text1;
    std::string text2;
    int a = 0;
    int b = 0;

    bool operator==(const RunRecordHeader&) const = default;
};

// A "@" inside a text is written as a blank.
ByteVector EncodeRecordHeader(const RunRecordHeader& header);
ByteVector EncodeSamples(std::span<const float> samples);
ByteVector EncodeTexts(std::span<const std::string> texts); // the empty ones are left out

struct RunRecordContent
{
    RunRecordHeader header;
    Bytes data;
};

// Nothing when the file ends within the texts; numbers that it lacks read as 0.
std::optional<RunRecordContent> ParseRunRecord(Bytes file);

// At most "most" values after the first "skip"; nothing when there are fewer than "skip".
std::optional<std::vector<float>> ParseSamples(Bytes data, std::size_t skip, std::size_t most);
std::optional<std::vector<std::string>> ParseTexts(Bytes data, std::size_t skip, std::size_t most);
