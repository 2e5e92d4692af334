#include "foundation/library/TextLookup.h"

#include "foundation/language/LanguageFiles.h"
#include "foundation/library/DatLib.h"
#include "platform/Unicode.h"

namespace {

// The record's two strings, the first still with its sound part.
std::optional<TextPair> FindStrings(TextId id, const TextLibHandle& stream)
{
    const auto record = stream ? stream->library.SearchId(id) : std::nullopt;
    if (!record)
        return std::nullopt;
    ByteReader in(AsBytes(*record));
    const auto text = [&] { return ConvertText(in.Text(), stream->codePage); };
    return TextPair{text(), text()}; // a braced list is read from left to right
}

} // namespace

TextLibHandle SearchIdOpenFile(const Path& path)
{
    DatLibEntry member;
    const bool inArchive = !hr::Failed(FindDatFile({}, path, member));
    auto file = MappedFile::Open(inArchive ? ArchiveBeside(path) : path);
    if (!file || member.offset > file->Content().size())
        return nullptr;

    auto library = TextLibrary::Open(file->Content().subspan(member.offset), member.enciphered);
    if (!library)
        return nullptr;
    return std::make_unique<const TextLibStream>(
        TextLibStream{std::move(*file), std::move(*library), GetLangCodePage(GetFileLanguage(path))});
}

bool LibFileExists(const Path& path)
{
    return SearchIdOpenFile(path) != nullptr;
}

std::optional<std::string> GetTextFromLib(TextId id, const Path& library)
{
    const auto strings = FindStrings(id, SearchIdOpenFile(library));
    return strings ? std::optional(strings->first) : std::nullopt;
}

std::optional<std::string> GetTextFromLibNoSound(TextId id, const Path& library)
{
    return GetTextFromStream(id, SearchIdOpenFile(library));
}

std::string LoadText(TextId id, const Path& library)
{
    return GetTextFromLibNoSound(id, library).value_or("");
}

std::optional<std::string> GetTextFromStream(TextId id, const TextLibHandle& stream)
{
    const auto strings = GetTextPairFromStream(id, stream);
    return strings ? std::optional(strings->first) : std::nullopt;
}

std::optional<TextPair> GetTextPairFromStream(TextId id, const TextLibHandle& stream)
{
    auto strings = FindStrings(id, stream);
    if (strings)
        strings->first = GetTextPart(strings->first);
    return strings;
}

std::string GetSoundFromStream(TextId id, const TextLibHandle& stream)
{
    return GetSoundPart(FindStrings(id, stream).value_or(TextPair{}).first);
}
