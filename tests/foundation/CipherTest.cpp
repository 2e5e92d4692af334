/*
 * Checks the two ciphers against known results and the reading of keys from settings. RC4 is
 * tested as one running stream, as a single call and in the restarting form used for files; TEA is
 * tested in both directions. The last test shows that a bad setting is reported by name and leaves
 * the built-in value in place.
 */
#include "foundation/cipher/Keys.h"
#include "foundation/ini/IniImage.h"
#include "tests/support/Hex.h"

#include <gtest/gtest.h>

TEST(Rc4, MatchesThePublishedVectors)
{
    ByteVector text = Hex("'Attack at dawn'");
    Rc4State state = Rc4Init(AsBytes("Secret"));
    // Splitting the 14 bytes into 5 and 9 must give the same result as one call, so the state has
    // to carry on from where the first call stopped.
    Rc4Xor(std::span(text).first(5), state);
    Rc4Xor(std::span(text).subspan(5), state);
    EXPECT_EQ(text, Hex("45A01F645FC35B383552544B9BF5"));

    ByteVector keystream(16); // RFC 6229, the 128-bit key
    // Enciphering zeros leaves the bare keystream in the buffer.
    Rc4Crypt(keystream, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    EXPECT_EQ(keystream, Hex("9ac7cc9a609d1ef7b2932899cde41b97"));
}

TEST(Rc4, AFileRestartsTheKeystreamEvery128Bytes)
{
    ByteVector first(128);
    Rc4Crypt(first, g_keys.file);
    // 300 bytes make chunks of 128, 128 and 44, and each begins with the same keystream.
    ByteVector file(300);
    Rc4CryptChunks(file, g_keys.file);
    EXPECT_EQ(Copy(Slice(file, 128, 128)), first);
    EXPECT_EQ(Copy(Slice(file, 256)), Copy(Slice(first, 0, 44)));
}

TEST(Tea, MatchesThePublishedVectorsInLittleEndianWords)
{
    // The cipher works on blocks of 8 bytes; the 4 bytes left over must stay as they are.
    ByteVector zeros = Hex("00000000 00000000 01020304");
    TeaCrypt(zeros, {}, TeaMode::Encipher);
    EXPECT_EQ(zeros, Hex("0a3aea41 40a9ba94 01020304"));

    // Each group of four bytes is one little-endian word, so the key begins with 0x00112233 and
    // the block with 0x01020304.
    const CipherKey key{0x33, 0x22, 0x11, 0x00, 0x77, 0x66, 0x55, 0x44, 0xbb, 0xaa, 0x99, 0x88, 0xff, 0xee, 0xdd, 0xcc};
    ByteVector block = Hex("04030201 08070605");
    TeaCrypt(block, key, TeaMode::Encipher);
    EXPECT_EQ(block, Hex("a2c0b1de b35d747e"));
    TeaCrypt(block, key, TeaMode::Decipher);
    EXPECT_EQ(block, Hex("04030201 08070605"));
}

TEST(Keys, SettingsOverrideAndBadOnesAreNamed)
{
    CipherKeys keys;
    // FileKey has 2 bytes instead of 16 and IdWindow is refused at 255. Hex digits are accepted in
    // either case.
    const auto invalid = ReadKeys(IniImage("[Keys]\r\nTextKey=000102030405060708090a0B0c0d0e0f\r\nFileKey=0011\r\n"
                                           "IdWindow=255\r\nOffsetWindow=7"),
                                  keys);
    EXPECT_EQ(invalid, (std::vector<std::string>{"FileKey", "IdWindow"}));
    EXPECT_EQ(Copy(keys.text), Hex("000102030405060708090a0b0c0d0e0f"));
    EXPECT_EQ(keys.offsetWindow, 7);
    EXPECT_EQ(keys.file, CipherKeys().file);
    EXPECT_EQ(keys.idWindow, CipherKeys().idWindow);
}
