// RC4 and TEA, as published. They keep data from casual reading; the formats require them.
#pragma once

#include "platform/Bytes.h"

#include <array>

using CipherKey = std::array<std::uint8_t, 16>;

struct Rc4State
{
    std::array<std::uint8_t, 256> permutation;
    std::uint8_t i = 0;
    std::uint8_t j = 0;
};

Rc4State Rc4Init(Bytes key);
void Rc4Xor(MutableBytes buffer, Rc4State& state);
// Enciphers or deciphers; every call starts a new keystream.
void Rc4Crypt(MutableBytes buffer, const CipherKey& key);
// The form of enciphered files: the keystream starts again every 128 bytes.
void Rc4CryptChunks(MutableBytes buffer, const CipherKey& key);

enum class TeaMode
{
    Decipher,
    Encipher
};

// Each whole 8-byte block by itself; bytes after the last one stay as they are.
void TeaCrypt(MutableBytes buffer, const CipherKey& key, TeaMode mode);
