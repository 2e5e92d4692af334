// The cipher keys and scrambling positions that the program shares with the tools that write its data
// and with the upgrade server. Each has a built-in value that the section [Keys] of Config.ini can override.
#pragma once

#include "foundation/cipher/Ciphers.h"

#include <string>
#include <vector>

class IniImage;

constexpr CipherKey KeyFromText(const char (&text)[17])
{
    CipherKey key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = text[i];
    return key;
}

struct CipherKeys
{
    CipherKey directory = KeyFromText("kv/dir:7Qm2xLp9e");  // the entries of DAT.LIB
    CipherKey text = KeyFromText("kv/txt:Zr4Hc81wN");       // the fields of an enciphered library
    CipherKey file = KeyFromText("kv/fil:u6TgB3yKd");       // whole files: help movies and packages
    CipherKey longFrame = KeyFromText("KV73019465820417");  // the upgrade server's frames of 712 bytes
    CipherKey shortFrame = KeyFromText("5082746193350871"); // and those of 558

    // Where the three scrambling windows of a "WCX" 5 library start in its inverted table.
    std::uint8_t idWindow = 23;
    std::uint8_t offsetWindow = 101;
    std::uint8_t lengthWindow = 178;
};

// Set once, at start-up, before any other thread exists.
inline CipherKeys g_keys;

constexpr char kKeysSection[] = "Keys";

// Each setting of the section, by name, with the text that gives these keys.
std::vector<std::pair<std::string, std::string>> KeySettings(const CipherKeys& keys);

// A key is 32 hexadecimal digits and a window a number from 0 to 254. A setting that is neither keeps its
// built-in value; the result names those.
std::vector<std::string> ReadKeys(const IniImage& configuration, CipherKeys& keys);
