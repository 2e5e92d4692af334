#include "foundation/library/DatLib.h"

#include "foundation/paths/Paths.h"
#include "foundation/paths/SafeName.h"
#include "platform/Unicode.h"

namespace {

// The system's code page, so that a member keeps its name when the language changes.
std::string MemberName(const Path& file)
{
    return ToText(GetFileNamePart(file), CP_ACP);
}

} // namespace

HResult CDatLib::Open(const Path& path, bool writable)
{
    Close();
    File file(path, writable ? File::Mode::ReadWrite : File::Mode::Read);
    if (!file)
        return hr::Fail;
    if (file.Size() == 0) {
        if (!writable)
            return hr::FileNotFound;
        ByteVector empty = EncodeDatLibHeader({});
        empty.resize(kDatLibDataStart);
        if (!file.WriteAt(0, empty))
            return hr::Fail;
    }

    std::string directory = file.ReadAt(0, kDatLibDataStart).value_or("");
    const auto header = DecodeDatLibHeader(AsBytes(directory));
    if (!header)
        return hr::Fail;

    m_file = std::move(file);
    m_writable = writable;
    m_header = *header;
    m_directory = std::move(directory);
    return hr::Ok;
}

HResult CDatLib::FindRecord(std::string_view name, DatLibEntry& entry) const
{
    const auto found = FindDatLibEntry(AsBytes(m_directory), name);
    if (!found)
        return hr::FileNotFound;
    entry = *found;
    return hr::Ok;
}

HResult CDatLib::ReadEntries(std::size_t first, std::size_t count, std::vector<DatLibEntry>& entries) const
{
    if (first >= m_header.count)
        return hr::FileNotFound;
    entries.clear();
    for (std::size_t index = first; index < m_header.count && entries.size() < count; ++index)
        entries.push_back(DecodeDatLibEntry(AsBytes(m_directory), m_header, index));
    return hr::Ok;
}

HResult CDatLib::InsertDatFile(const Path& file)
{
    if (!m_writable)
        return hr::NotSupported;
    if (m_header.count >= std::min(m_header.capacity, kDatLibCapacity))
        return hr::NoMoreItems;
    const std::string name = MemberName(file);
    if (FindDatLibEntry(AsBytes(m_directory), name))
        return hr::AlreadyExists;

    const auto content = ReadWholeFile(file);
    const std::uint64_t offset = NextDatLibOffset(m_file.Size());
    if (!content || offset + content->size() > UINT32_MAX)
        return hr::Fail;

    const DatLibEntry entry{name, static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(content->size())};
    DatLibHeader header = m_header;
    const std::size_t slot = kDatLibHeaderSize + header.count++ * kDatLibEntrySize;
    // The count comes last: until it is written, the archive is as it was. The rest of the header stays as
    // it is, whatever another writer put there.
    if (!m_file.WriteAt(offset, AsBytes(*content)) || !m_file.WriteAt(slot, EncodeDatLibEntry(entry, header)) ||
        !m_file.WriteAt(kDatLibCountOffset, ByteWriter().U32LE(header.count).Data()))
        return hr::Fail;

    m_header = header;
    m_directory = m_file.ReadAt(0, kDatLibDataStart).value_or("");
    return hr::Ok;
}

HResult CDatLib::UnpackDatFile(Path& output, std::string_view name) const
{
    DatLibEntry entry;
    if (const HResult found = FindRecord(name, entry); hr::Failed(found))
        return found;
    if (output.empty()) {
        if (!IsSafeFileName(name))
            return hr::InvalidArg;
        output = TempFolder() + ToWide(name);
    }

    if (entry.size > 0 && std::uint64_t{entry.offset} + entry.size > m_file.Size())
        return hr::Fail;
    const auto content = m_file.ReadAt(entry.offset, entry.size);
    return content && WriteWholeFile(output, *content) ? hr::Ok : hr::Fail;
}

Path ArchiveBeside(const Path& file)
{
    return GetFolderPart(file) + L"DAT.LIB";
}

HResult FindDatFile(const Path& archive, const Path& file, DatLibEntry& entry)
{
    if (file.empty())
        return hr::InvalidArg;
    CDatLib library;
    if (hr::Failed(library.Open(archive.empty() ? ArchiveBeside(file) : archive)))
        return hr::Fail;
    return library.FindRecord(MemberName(file), entry);
}
