#include "foundation/cipher/Ciphers.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr std::size_t kFileChunk = 128;
constexpr std::size_t kTeaBlock = 8;
constexpr std::uint32_t kTeaDelta = 0x9E3779B9;
constexpr std::uint32_t kTeaCycles = 32;

using TeaKey = std::array<std::uint32_t, 4>;

std::uint32_t Mix(std::uint32_t word, std::uint32_t sum, std::uint32_t keyA, std::uint32_t keyB)
{
    return ((word << 4) + keyA) ^ (word + sum) ^ ((word >> 5) + keyB);
}

void TeaEncryptBlock(std::uint32_t& y, std::uint32_t& z, const TeaKey& k)
{
    for (std::uint32_t cycle = 1; cycle <= kTeaCycles; ++cycle) {
        y += Mix(z, cycle * kTeaDelta, k[0], k[1]);
        z += Mix(y, cycle * kTeaDelta, k[2], k[3]);
    }
}

void TeaDecryptBlock(std::uint32_t& y, std::uint32_t& z, const TeaKey& k)
{
    for (std::uint32_t cycle = kTeaCycles; cycle >= 1; --cycle) {
        z -= Mix(y, cycle * kTeaDelta, k[2], k[3]);
        y -= Mix(z, cycle * kTeaDelta, k[0], k[1]);
    }
}

} // namespace

Rc4State Rc4Init(Bytes key)
{
    Rc4State state;
    auto& s = state.permutation;
    std::iota(s.begin(), s.end(), 0);
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        j += s[i] + key[i % key.size()];
        std::swap(s[i], s[j]);
    }
    return state;
}

void Rc4Xor(MutableBytes buffer, Rc4State& state)
{
    auto& [s, i, j] = state;
    for (std::uint8_t& byte : buffer) {
        j += s[++i];
        std::swap(s[i], s[j]);
        byte ^= s[(s[i] + s[j]) & 0xFF];
    }
}

void Rc4Crypt(MutableBytes buffer, const CipherKey& key)
{
    Rc4State state = Rc4Init(key);
    Rc4Xor(buffer, state);
}

void Rc4CryptChunks(MutableBytes buffer, const CipherKey& key)
{
    std::array<std::uint8_t, kFileChunk> keystream{};
    Rc4Crypt(keystream, key);
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] ^= keystream[i % kFileChunk];
}

void TeaCrypt(MutableBytes buffer, const CipherKey& key, TeaMode mode)
{
    ByteReader keyWords(key);
    const TeaKey k{keyWords.U32LE(), keyWords.U32LE(), keyWords.U32LE(), keyWords.U32LE()};

    for (; buffer.size() >= kTeaBlock; buffer = buffer.subspan(kTeaBlock)) {
        ByteReader block(buffer);
        std::uint32_t y = block.U32LE();
        std::uint32_t z = block.U32LE();
        (mode == TeaMode::Encipher ? TeaEncryptBlock : TeaDecryptBlock)(y, z, k);
        std::ranges::copy(ByteWriter().U32LE(y).U32LE(z).Data(), buffer.begin());
    }
}
