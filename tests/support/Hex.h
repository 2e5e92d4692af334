// Bytes written out by hand.
#pragma once

#include "platform/Bytes.h"

#include <cctype>

// Hex("55 AA 'text' 00"): pairs of hexadecimal digits, and texts between apostrophes.
inline ByteVector Hex(std::string_view digits)
{
    ByteVector bytes;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (digits[i] == '\'') {
            while (digits[++i] != '\'')
                bytes.push_back(digits[i]);
        } else if (std::isxdigit(digits[i])) {
            bytes.push_back(std::stoi(std::string(digits.substr(i++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

inline ByteVector Copy(Bytes bytes)
{
    return {bytes.begin(), bytes.end()};
}
