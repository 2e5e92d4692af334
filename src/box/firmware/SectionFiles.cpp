#include "box/firmware/SectionFiles.h"

#include "box/firmware/SectionFlash.h"
#include "platform/Unicode.h"

Path SectionFileName(int section)
{
    return std::to_wstring(section) + L".BIN";
}

std::optional<int> SectionOfFile(const Path& name)
{
    for (int section = 1; section <= kSectionCount; ++section) {
        if (EqualsNoCase(name, SectionFileName(section)))
            return section;
    }
    return std::nullopt;
}

std::optional<std::string> ReadBoxFile(const Path& path, std::size_t maxSize)
{
    const File file(path, File::Mode::Read);
    if (!file || file.Size() > maxSize)
        return std::nullopt;
    return file.ReadAt(0, static_cast<std::size_t>(file.Size()));
}

std::optional<SectionFiles> ReadSections(const Path& folder, const std::vector<FolderEntry>& entries)
{
    SectionFiles sections;
    for (const FolderEntry& entry : entries) {
        if (!SectionOfFile(entry.name))
            continue;
        std::optional<std::string> content = ReadBoxFile(folder + entry.name, kMaxSectionSize);
        if (!content)
            return std::nullopt;
        sections[entry.name] = std::move(*content);
    }
    return sections;
}
