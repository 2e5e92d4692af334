// The bytes of a text library, plain or "WCX": an index of ids in ascending order, and a record for each.
#pragma once

#include "platform/Bytes.h"

#include <array>
#include <optional>

using TextId = std::uint32_t;

// The scrambling of a "WCX" 5 library.
struct WcxScrambling
{
    std::array<std::uint8_t, 256> inverted{}; // the inverse of the header's substitution table
    ByteVector key;

    // XORs a field with the table from a start position on; its own inverse.
    void ApplyWindow(MutableBytes field, std::uint8_t start) const;
    void DescrambleText(MutableBytes text) const;
};

class TextLibrary
{
public:
    // Nothing for a "WCX" header that is damaged or of an unknown version. The bytes must outlive the result.
    static std::optional<TextLibrary> Open(Bytes bytes, bool enciphered);

    // The whole record of an id. Nothing when it is missing, or the index or the record is damaged.
    std::optional<std::string> SearchId(TextId id) const;

private:
    bool ReadWcxHeader();
    ByteVector ReadField(std::size_t offset, std::size_t size, bool decipher) const;
    void Descramble(MutableBytes field, std::uint8_t window) const;
    std::optional<std::string> ReadRecord(std::size_t offsetField) const;

    Bytes m_bytes;
    bool m_enciphered = false;
    std::size_t m_headerSize = 0;
    std::optional<WcxScrambling> m_scrambling;
};

// A record is a text, optionally "---soundPath:" and a sound file's name, and optionally a zero byte and a
// second string.
std::string GetTextPart(std::string_view text);
std::string GetSoundPart(std::string_view text);
