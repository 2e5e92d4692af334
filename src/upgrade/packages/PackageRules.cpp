#include "upgrade/packages/PackageRules.h"

#include "platform/Text.h"

#include <algorithm>

const ZipEntry* FindZipEntry(const ZipReader& archive, std::string_view name)
{
    const auto found = std::ranges::find(archive.Entries(), name, &ZipEntry::name);
    return found == archive.Entries().end() ? nullptr : &*found;
}

std::optional<PacketList> ExtractPacketList(const ZipReader& archive)
{
    const ZipEntry* const entry = FindZipEntry(archive, "packet.txt");
    if (!entry)
        return std::nullopt;
    const std::vector<std::string> lines = SplitLines(archive.Extract(*entry).value_or(""));
    if (lines.empty())
        return std::nullopt;

    PacketList list{.expected = ParseInt(lines[0]), .paths = {lines.begin() + 1, lines.end()}};
    std::erase(list.paths, "");
    return list;
}

bool IsWindowsProgram(Bytes image)
{
    constexpr std::size_t kHeaderPointer = 0x3C;
    constexpr std::uint32_t kSignature = 0x4550; // "PE"
    constexpr std::uint16_t kExecutable = 0x0002;
    constexpr std::uint16_t kLibrary = 0x2000;

    ByteReader in(image, ByteReader(image, kHeaderPointer).U32LE());
    if (!AsText(image).starts_with("MZ") || in.U32LE() != kSignature)
        return false;
    in.Skip(2); // machine
    const int sections = in.U16LE();
    in.Skip(12); // time and symbols
    const std::size_t optionalHeaderSize = in.U16LE();
    if ((in.U16LE() & (kExecutable | kLibrary)) != kExecutable)
        return false;

    in.Skip(optionalHeaderSize);
    for (int section = 0; section < sections; ++section) {
        in.Skip(16); // name and place in memory
        const std::uint64_t size = in.U32LE();
        if (size + in.U32LE() > image.size())
            return false;
        in.Skip(16);
    }
    return sections > 0 && !in.Overran();
}

float GetVersionNumber(std::string_view folderName)
{
    const std::string rest = UpperCase(folderName.substr(CharLength(folderName, 0)));
    if (FindAnyOf(rest, "ABCDEFGHIJKLMNOPQRSTUVWXYZ") != rest.npos)
        return -1;
    return static_cast<float>(ParseDouble(rest));
}
