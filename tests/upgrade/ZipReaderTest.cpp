#include "upgrade/packages/PackageRules.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// An archive made by the "zip" program, of "d/numbers.txt" (1 to 30000), "empty" and "packet.txt".
std::string Zip(const std::string& options, const std::string& output = "a.zip")
{
    const std::string command = "f=$(mktemp -d) && cd $f && mkdir d && seq 30000 >d/numbers.txt && touch empty && "
                                "printf '7\\r\\nd\\\\x\\r\\n\\r\\nlast' >packet.txt && echo comment | zip -qr " +
                                options + " " + output + " d empty packet.txt | cat; cat a.zip 2>/dev/null; rm -r $f";
    std::string archive;
    FILE* const pipe = popen(command.c_str(), "r");
    for (int byte; (byte = std::fgetc(pipe)) != EOF;)
        archive += static_cast<char>(byte);
    pclose(pipe);
    return archive;
}

std::string Numbers()
{
    std::string text;
    for (int n = 1; n <= 30000; ++n)
        text += std::to_string(n) + "\n";
    return text;
}

TEST(ZipReader, ReadsStoredDeflatedCommentedAndStreamedArchives)
{
    for (const std::string& bytes : {Zip("-0"), Zip("-9"), Zip("-z"), Zip("", "-")}) {
        const auto archive = ZipReader::Open(AsBytes(bytes));
        ASSERT_TRUE(archive);
        ASSERT_EQ(archive->Entries().size(), 4U);
        EXPECT_TRUE(FindZipEntry(*archive, "d/")->isFolder);
        EXPECT_EQ(archive->Extract(*FindZipEntry(*archive, "d/numbers.txt")), Numbers());
        EXPECT_EQ(archive->Extract(*FindZipEntry(*archive, "empty")), "");
        EXPECT_FALSE(FindZipEntry(*archive, "numbers.txt"));

        const auto list = ExtractPacketList(*archive);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->expected, 7);
        EXPECT_EQ(list->paths, (std::vector<std::string>{"d\\x", "last"}));
    }
}

TEST(ZipReader, RefusesWhatIsCutDamagedMisdeclaredOrEncrypted)
{
    for (const char* options : {"-0", "-9"}) {
        std::string bytes = Zip(options);
        EXPECT_FALSE(ZipReader::Open(AsBytes(bytes).first(bytes.size() - 1)));

        const auto archive = ZipReader::Open(AsBytes(bytes));
        const ZipEntry entry = *FindZipEntry(*archive, "d/numbers.txt");
        for (const std::uint32_t size : {0U, entry.size - 1, entry.size + 1, 0xFFFFFFFF}) {
            ZipEntry misdeclared = entry;
            misdeclared.size = size;
            EXPECT_FALSE(archive->Extract(misdeclared)) << size;
        }
        bytes[bytes.size() / 2] ^= 1;
        EXPECT_FALSE(archive->Extract(entry));
    }
    const std::string encrypted = Zip("-P secret");
    EXPECT_FALSE(ExtractPacketList(*ZipReader::Open(AsBytes(encrypted))));
}

} // namespace
