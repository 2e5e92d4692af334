#include "tools/data/LibraryWriter.h"

#include "foundation/cipher/Keys.h"
#include "foundation/library/ArchiveFormat.h"
#include "platform/Text.h"

#include <map>
#include <set>

namespace {

constexpr std::size_t kIndexHeadSize = 5;
constexpr std::size_t kIndexEntrySize = 8;

// Table and key travel in the header, so any will do; these make a build repeatable.
const std::array<std::uint8_t, 256> kSubstitution = Rc4Init(AsBytes("substitution")).permutation;
constexpr std::string_view kScramblingKey = "Kavro text library";

WcxScrambling MakeScrambling()
{
    WcxScrambling scrambling{.key = {kScramblingKey.begin(), kScramblingKey.end()}};
    for (std::size_t i = 0; i < kSubstitution.size(); ++i)
        scrambling.inverted[kSubstitution[i]] = static_cast<std::uint8_t>(i);
    return scrambling;
}

ByteWriter WriteHeader(LibraryFormat format)
{
    ByteWriter out;
    if (format == LibraryFormat::Wcx2)
        out.Field("WCX", 3).U32BE(0x00020000).Zeros(13);
    if (format == LibraryFormat::Wcx5) {
        out.Field("WCX", 3).U32BE(0x00050000).Append(kSubstitution).U32BE(0x00010000);
        out.U16BE(kScramblingKey.size()).Append(AsBytes(kScramblingKey));
    }
    return out;
}

} // namespace

ByteVector WriteTextLibrary(const std::vector<SourceText>& texts, LibraryFormat format, bool enciphered)
{
    const bool scrambled = format == LibraryFormat::Wcx5;
    const WcxScrambling scrambling = MakeScrambling();
    const auto scramble = [&](const ByteWriter& field, std::uint8_t window) {
        ByteVector bytes = field.Data();
        if (scrambled)
            scrambling.ApplyWindow(bytes, window);
        return bytes;
    };
    const auto encipher = [&](ByteVector bytes) {
        if (enciphered)
            Rc4Crypt(bytes, g_keys.text);
        return bytes;
    };

    std::map<ByteVector, ByteVector> byStoredId;
    for (const SourceText& source : texts) {
        ByteVector text(source.text.begin(), source.text.end());
        for (std::size_t i = 0; scrambled && i < text.size(); ++i)
            text[i] = kSubstitution[text[i]] ^ scrambling.key[i % scrambling.key.size()];
        byStoredId[scramble(ByteWriter().U32BE(source.id), g_keys.idWindow)] = text;
    }

    ByteWriter out = WriteHeader(format);
    const std::size_t firstRecord = out.Size() + kIndexHeadSize + byStoredId.size() * kIndexEntrySize;
    out.Append(scramble(ByteWriter().U32BE(byStoredId.size()).U8(sizeof(TextId)), g_keys.lengthWindow));

    ByteWriter records;
    for (const auto& [id, text] : byStoredId) {
        out.Append(encipher(id));
        out.Append(encipher(scramble(ByteWriter().U32BE(firstRecord + records.Size()), g_keys.offsetWindow)));
        records.Append(scramble(ByteWriter().U16BE(text.size() + 2), g_keys.lengthWindow)).Append(encipher(text));
    }
    return out.Append(records.Data()).Data();
}

ByteVector WriteArchive(const std::vector<ArchiveMember>& members)
{
    if (members.size() > kDatLibCapacity)
        throw DataError(Format("an archive holds at most %u members", kDatLibCapacity));

    const DatLibHeader header{.count = static_cast<std::uint32_t>(members.size())};
    ByteWriter directory;
    directory.Append(EncodeDatLibHeader(header));
    ByteWriter data;
    std::set<std::string> names;
    for (const ArchiveMember& member : members) {
        if (!names.insert(UpperCase(member.name.substr(0, kDatLibNameSize))).second)
            throw DataError("the member name " + member.name + " is repeated");
        const auto offset = static_cast<std::uint32_t>(NextDatLibOffset(kDatLibDataStart + data.Size()));
        const auto size = static_cast<std::uint32_t>(member.content.size());
        directory.Append(EncodeDatLibEntry({member.name, offset, size, member.enciphered}, header));
        data.Zeros(offset - kDatLibDataStart - data.Size()).Append(member.content);
    }
    return directory.Zeros(kDatLibDataStart - directory.Size()).Append(data.Data()).Data();
}
