#include "foundation/library/TextLibrary.h"

#include "foundation/cipher/Keys.h"

#include <algorithm>

namespace {

constexpr std::string_view kWcxMagic = "WCX";
constexpr std::string_view kSoundMarker = "---soundPath:";
constexpr std::size_t kWcx2HeaderSize = 20;
constexpr std::size_t kLongestWcxKey = 500;
constexpr std::size_t kIndexHeadSize = 5;
constexpr std::size_t kOffsetSize = 4;
constexpr std::size_t kLengthSize = 2;
// Beyond this many entries, or in a "WCX" library, the search that answers counts an empty record as missing.
constexpr std::size_t kLargestPlainIndex = 15000;

// A version is eight decimal digits, four of them after the point: 0x00020000 is 2.0000.
bool IsBcd(std::uint32_t version)
{
    for (; version != 0; version >>= 4) {
        if ((version & 0xF) > 9)
            return false;
    }
    return true;
}

} // namespace

void WcxScrambling::ApplyWindow(MutableBytes field, std::uint8_t start) const
{
    for (std::size_t i = 0; i < field.size(); ++i)
        field[i] ^= inverted[start + i % (255 - start)];
}

void WcxScrambling::DescrambleText(MutableBytes text) const
{
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = inverted[text[i] ^ (key.empty() ? 0 : key[i % key.size()])];
}

std::optional<TextLibrary> TextLibrary::Open(Bytes bytes, bool enciphered)
{
    TextLibrary library;
    library.m_bytes = bytes;
    library.m_enciphered = enciphered;
    if (AsText(bytes).starts_with(kWcxMagic) && !library.ReadWcxHeader())
        return std::nullopt;
    return library;
}

bool TextLibrary::ReadWcxHeader()
{
    ByteReader in(m_bytes, kWcxMagic.size());
    const std::uint32_t version = in.U32BE();
    if (version == 0x00020000) {
        m_headerSize = kWcx2HeaderSize;
        return true;
    }
    if (version >> 16 != 5 || !IsBcd(version))
        return false;

    WcxScrambling& scrambling = m_scrambling.emplace();
    for (std::size_t i = 0; i < scrambling.inverted.size(); ++i)
        scrambling.inverted[in.U8()] = static_cast<std::uint8_t>(i);
    const std::uint32_t secondVersion = in.U32BE();
    const Bytes key = in.Take(in.U16BE());
    scrambling.key.assign(key.begin(), key.end());
    m_headerSize = in.Position();
    return !in.Overran() && IsBcd(secondVersion) && key.size() <= kLongestWcxKey;
}

// Short at the end of the library.
ByteVector TextLibrary::ReadField(std::size_t offset, std::size_t size, bool decipher) const
{
    const Bytes stored = Slice(m_bytes, offset, size);
    ByteVector field(stored.begin(), stored.end());
    if (decipher)
        Rc4Crypt(field, g_keys.text);
    return field;
}

void TextLibrary::Descramble(MutableBytes field, std::uint8_t window) const
{
    if (m_scrambling)
        m_scrambling->ApplyWindow(field, window);
}

std::optional<std::string> TextLibrary::SearchId(TextId id) const
{
    ByteVector headBytes = ReadField(m_headerSize, kIndexHeadSize, false);
    Descramble(headBytes, g_keys.lengthWindow);
    ByteReader head(headBytes);
    const std::size_t count = head.U32BE();
    const std::size_t idSize = head.U8();
    const std::size_t index = m_headerSize + kIndexHeadSize;
    const std::size_t entrySize = idSize + kOffsetSize;
    if (idSize == 0 || idSize > sizeof id || count > Slice(m_bytes, index).size() / entrySize)
        return std::nullopt;

    // The index is in the order of the scrambled ids, so it is the query that gets scrambled.
    ByteVector query = ByteWriter().U32BE(id).Data();
    query.resize(idSize);
    Descramble(query, g_keys.idWindow);

    for (std::size_t low = 0, high = count; low < high;) {
        const std::size_t middle = low + (high - low) / 2;
        const std::size_t entry = index + middle * entrySize;
        const ByteVector stored = ReadField(entry, idSize, m_enciphered);
        if (query == stored) {
            auto record = ReadRecord(entry + idSize);
            if (record && record->empty() && (m_headerSize != 0 || count > kLargestPlainIndex))
                return std::nullopt;
            return record;
        }
        if (std::ranges::lexicographical_compare(query, stored))
            high = middle;
        else
            low = middle + 1;
    }
    return std::nullopt;
}

std::optional<std::string> TextLibrary::ReadRecord(std::size_t offsetField) const
{
    ByteVector offsetBytes = ReadField(offsetField, kOffsetSize, m_enciphered);
    Descramble(offsetBytes, g_keys.offsetWindow);
    const std::size_t offset = ByteReader(offsetBytes).U32BE();

    ByteVector lengthBytes = ReadField(offset, kLengthSize, false);
    Descramble(lengthBytes, g_keys.lengthWindow);
    const std::size_t length = ByteReader(lengthBytes).U16BE();
    if (offset == 0 || length < kLengthSize || length > Slice(m_bytes, offset).size())
        return std::nullopt;

    ByteVector text = ReadField(offset + kLengthSize, length - kLengthSize, m_enciphered);
    if (m_scrambling)
        m_scrambling->DescrambleText(text);
    return std::string(AsText(text));
}

std::string GetTextPart(std::string_view text)
{
    return std::string(text.substr(0, text.find(kSoundMarker)));
}

std::string GetSoundPart(std::string_view text)
{
    const std::size_t marker = text.find(kSoundMarker);
    return marker == std::string_view::npos ? "" : std::string(text.substr(marker + kSoundMarker.size()));
}
