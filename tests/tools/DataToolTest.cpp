#include "foundation/library/ArchiveFormat.h"
#include "platform/Text.h"
#include "tools/data/LibraryWriter.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(DataTool, CompilesASourceIntoTheCodePage)
{
    const auto texts = ParseTextSource("# note\r\n\r\n0x10 IDT_A = Да\\0a = b\\n\\\\\\s\r\n7=\n", "a.txt", 1251);
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(std::tuple(texts[0].id, texts[0].name, texts[0].text), std::tuple(16, "IDT_A", "\xC4\xE0\0a = b\n\\ "s));
    EXPECT_EQ(texts[1].text, "");
}

TEST(DataTool, NamesTheFileAndLineOfAMistake)
{
    for (const char* line : {"no equals sign", "x1 = a", "2 A B = a", "1 = again", "2 = Да", "2 = a\\q", "2 = a\\",
                             "2 9A = a", "2 A-B = a", "2 IDT_A = a"}) {
        try {
            ParseTextSource("1 IDT_A = a\n"s + line, "a.txt", 1252);
            ADD_FAILURE() << line;
        } catch (const DataError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("a.txt:2: ")) << error.what();
        }
    }

    for (const char* broken : {"2 = \xE4\xB8", "2 = \xFF", "2 = \xC3(", "\xC3 = a"})
        EXPECT_THROW(ParseTextSource("1 = a\n"s + broken, "a.txt", 936), DataError) << broken;
    try {
        ParseTextSource("2 = \xE4\xB8\n", "a.txt", 936);
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "a.txt:1: the line is not UTF-8");
    }
}

TEST(DataTool, EveryFormReadsBackFromAnArchive)
{
    std::vector<SourceText> texts;
    for (TextId i = 0; i < 300; ++i)
        texts.push_back({.id = i * 0x00DA0F31, .text = Format("text %u", i)});

    for (const LibraryFormat format : {LibraryFormat::Plain, LibraryFormat::Wcx2, LibraryFormat::Wcx5}) {
        for (const bool enciphered : {false, true}) {
            const ByteVector archive = WriteArchive(
                {{"first", {1, 2, 3}}, {"TEXT_EN.DAT", WriteTextLibrary(texts, format, enciphered), enciphered}});
            const DatLibEntry entry = FindDatLibEntry(archive, "text_en.dat").value();
            const TextLibrary library = TextLibrary::Open(Slice(archive, entry.offset), entry.enciphered).value();
            for (const SourceText& text : texts)
                ASSERT_EQ(library.SearchId(text.id), text.text);
        }
    }
}

TEST(DataTool, ATranslationHasTheIdsOfItsModel)
{
    const std::vector<SourceText> model = {{.id = 1}, {.id = 2}};
    EXPECT_NO_THROW(RequireSameIds({{.id = 2}, {.id = 1}}, "a.txt", model));
    EXPECT_THROW(RequireSameIds({{.id = 1}}, "a.txt", model), DataError);
    EXPECT_THROW(RequireSameIds({{.id = 1}, {.id = 2}, {.id = 3}}, "a.txt", model), DataError);
}
