/*
 * Tests the lookup of texts by id in library files, and the archive that can hold such files as
 * members. Library builds the smallest possible file, with one record, and the tests read it
 * directly, through another code page or out of an archive. The archive tests first write DAT.LIB
 * into a scratch folder and close it before LoadText looks for members there. They also pin down
 * the archive's layout, its limit of 96 members and its refusals.
 */
#include "foundation/library/DatLib.h"
#include "foundation/library/TextLookup.h"
#include "platform/Unicode.h"
#include "tests/support/CodePage.h"
#include "tests/support/Hex.h"
#include "tests/support/Installation.h"

#include <gtest/gtest.h>

namespace {

// A library whose only id is 7.
std::string Library(std::string_view record)
{
    // The record starts at offset 0x0D, right behind the 13 bytes of the index. Its length field
    // counts its own two bytes: "inside" has 6 characters and is stored with 8.
    ByteWriter out;
    out.Append(Hex("00000001 04 00000007 0000000D")).U16BE(record.size() + 2).Append(AsBytes(record));
    return std::string(AsText(out.Data()));
}

} // namespace

TEST(TextLookup, SplitsARecordIntoTextSoundAndSecondString)
{
    const ScratchFolder folder;
    const Path path = folder.Write(L"TEXT_EN.DAT", Library(AsText(Hex("'Speed---soundPath:beep.wav' 00 'km/h'"))));
    // The plain lookup keeps the sound marker in the text, while LoadText cuts it off. A missing
    // id is told apart from an empty text only by the first.
    EXPECT_EQ(GetTextFromLib(7, path), "Speed---soundPath:beep.wav");
    EXPECT_EQ(LoadText(7, path), "Speed");
    EXPECT_EQ(GetTextFromLib(8, path), std::nullopt);
    EXPECT_EQ(LoadText(7, folder / L"missing.DAT"), "");

    const TextLibHandle stream = SearchIdOpenFile(path);
    EXPECT_EQ(GetTextPairFromStream(7, stream).value().first, "Speed");
    EXPECT_EQ(GetTextPairFromStream(7, stream).value().second, "km/h");
    EXPECT_EQ(GetSoundFromStream(7, stream), "beep.wav");
}

// An English library stands in for a missing Chinese one, and "°C" in 1252 would be one Chinese character in 936.
TEST(TextLookup, ConvertsALibraryOfAnotherLanguageToTheShownCodePage)
{
    // The record is given in the code page of the library's own language, and shown is the code
    // page in use. Both expected strings are wide, so they do not depend on either.
    struct Case
    {
        const wchar_t* library;
        const char* record;
        unsigned shown;
        const wchar_t* name;
        const wchar_t* unit;
    };
    // The language is taken from the file name in either case. In the French row E9 is "é", which
    // 1251 does not have, so a question mark takes its place; in the Chinese row A1E3 is already
    // the degree sign and must not be converted again.
    for (const Case& test : {
             Case{L"DSTREAM_EN.DAT", "'Coolant' 00 B0 'C'", 936, L"Coolant", L"°C"},
             Case{L"dstream_en.dat", "'Advance' 00 B0", 950, L"Advance", L"°"},
             Case{L"TEXT_FR.DAT", "'Caf' E9 00", 1251, L"Caf?", L""}, // what the shown page lacks
             Case{L"DSTREAM_CN.DAT", "'Coolant' 00 A1E3 'C'", 936, L"Coolant", L"°C"},
             Case{L"DSTREAM_EN.DAT", "'Coolant' 00 B0 'C'", 1252, L"Coolant", L"°C"},
         }) {
        const ScratchFolder folder;
        const Path path = folder.Write(test.library, Library(AsText(Hex(test.record))));
        const ScopedCodePage shown(test.shown);
        EXPECT_EQ(ToWide(LoadText(7, path)), test.name) << test.library << " in " << test.shown;
        const auto strings = GetTextPairFromStream(7, SearchIdOpenFile(path)).value_or(TextPair{});
        EXPECT_EQ(ToWide(strings.second), test.unit) << test.library << " in " << test.shown;
    }
}

TEST(DatLib, AMemberTakesPrecedenceOverAFileOfItsOwn)
{
    const ScratchFolder folder;
    CDatLib archive;
    ASSERT_EQ(archive.Open(folder / L"DAT.LIB", true), hr::Ok);
    // With 95 fillers one place is left. The skin takes it as member 96, and the next insert gets
    // NoMoreItems.
    for (int i = 0; i < 95; ++i)
        ASSERT_EQ(archive.InsertDatFile(folder.Write(std::to_wstring(i), "filler")), hr::Ok);
    EXPECT_EQ(archive.InsertDatFile(folder / L"0"), hr::AlreadyExists);
    EXPECT_EQ(archive.InsertDatFile(folder.Write(L"Skin_EN.DAT", Library("inside"))), hr::Ok);
    EXPECT_EQ(archive.InsertDatFile(folder.Write(L"Other.DAT", Library("alone"))), hr::NoMoreItems);

    std::vector<DatLibEntry> entries;
    // Five entries are asked for from index 94, but only 94 and 95 exist; a short result still
    // counts as success.
    EXPECT_EQ(archive.ReadEntries(94, 5, entries), hr::Ok);
    ASSERT_EQ(entries.size(), 2U);
    // The data begins behind a header of 32 bytes and 96 entries of 64 bytes, at 6176. Each filler
    // has 6 bytes but takes up 32, so the skin follows after 95 * 32.
    EXPECT_EQ(entries[1].offset, 6176U + 95 * 32);
    archive.Close();

    // The file on disk says "outside", but the member wins, and its name is matched without regard
    // to case. Other.DAT was not taken into the archive, so it is read from disk.
    EXPECT_EQ(LoadText(7, folder.Write(L"skin_en.dat", Library("outside"))), "inside");
    EXPECT_EQ(LoadText(7, folder / L"Other.DAT"), "alone");
}

TEST(DatLib, AnInsertChangesNothingInTheHeaderButTheCount)
{
    const ScratchFolder folder;
    // The fields with made-up values must come through an insert unchanged.
    const std::string header(AsText(Hex("'ARCH' 01020304 00000000 60000000 AAAAAAAA BBBBBBBB CCCCCCCC 03000000")));
    CDatLib archive;
    ASSERT_EQ(archive.Open(folder.Write(L"DAT.LIB", header), true), hr::Ok);
    ASSERT_EQ(archive.InsertDatFile(folder.Write(L"Skin_EN.DAT", Library("inside"))), hr::Ok);
    archive.Close();

    std::string expected = header;
    // The count is stored low byte first at offset 8, so one insert changes just this byte.
    expected[8] = 1;
    EXPECT_EQ(folder.Read(L"DAT.LIB").substr(0, expected.size()), expected);
    EXPECT_EQ(LoadText(7, folder.Write(L"Skin_EN.DAT", Library("outside"))), "inside");
}

TEST(DatLib, UnpacksWholeMembersAndOnlyWhereItShould)
{
    const ScratchFolder folder;
    const DatLibHeader header{.count = 3};
    ByteWriter out;
    out.Append(EncodeDatLibHeader(header));
    // Three entries put the data at 32 + 3 * 64 = 224. All of them point there, but the size of
    // "huge" goes far beyond the three bytes that follow.
    for (const DatLibEntry& entry : {DatLibEntry{"a", 224, 3}, {"..\\escape", 224, 3}, {"huge", 224, 0xFFFFFF00}})
        out.Append(EncodeDatLibEntry(entry, header));
    CDatLib archive;
    ASSERT_EQ(archive.Open(folder.Write(L"DAT.LIB", AsText(out.Field("abc", 3).Data()))), hr::Ok);

    // The existing file is longer than the member, so leftover text would show if it were not cut
    // to "abc". The failed unpacking of "huge" into the same path must not touch it either.
    Path output = folder.Write(L"a", "a longer file");
    EXPECT_EQ(archive.UnpackDatFile(output, "A"), hr::Ok);
    EXPECT_EQ(archive.UnpackDatFile(output, "huge"), hr::Fail);
    EXPECT_EQ(folder.Read(L"a"), "abc");
    // The archive was opened without the second argument that the other tests set to true, so it
    // takes no new members.
    EXPECT_EQ(archive.InsertDatFile(output), hr::NotSupported);

    output.clear();
    EXPECT_EQ(archive.UnpackDatFile(output, "..\\escape"), hr::InvalidArg);
    EXPECT_EQ(archive.Open(folder.Write(L"empty", "")), hr::FileNotFound);
}
