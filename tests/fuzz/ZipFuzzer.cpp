#include "tools/server/ZipWriter.h"
#include "upgrade/packages/PackageRules.h"

#include <cstdlib>

namespace {

void Read(Bytes bytes)
{
    const std::optional<ZipReader> archive = ZipReader::Open(bytes);
    if (!archive)
        return;
    ExtractPacketList(*archive);
    for (const ZipEntry& entry : archive->Entries()) {
        if (const auto content = archive->Extract(entry); content && content->size() != entry.size)
            std::abort();
    }
}

std::string SoundArchive()
{
    ZipWriter zip;
    zip.Add("packet.txt", "1\r\nConfig\\a.dat\r\n");
    zip.Add("a.dat", std::string(70000, 'a'));
    return zip.Finish();
}

} // namespace

// The input is read as it is, and as pairs of a position and a byte that damage a sound archive.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Read({data, size});
    IsWindowsProgram({data, size});

    static const std::string sound = SoundArchive();
    std::string damaged = sound;
    for (ByteReader in({data, size}); !in.AtEnd();) {
        const std::size_t position = in.U16LE() % damaged.size();
        damaged[position] = static_cast<char>(in.U8());
    }
    Read(AsBytes(damaged));
    return 0;
}
