#include "box/firmware/HWUpdateProcess.h"

#include "box/firmware/SectionFiles.h"
#include "box/firmware/SectionFlash.h"
#include "foundation/paths/Paths.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr int kPercentPerSection = 100 / kSectionCount;

} // namespace

CHWUpdateProcess::CHWUpdateProcess(const BoxWire& wire, UpdateOwner owner, Path folder)
    : BoxEngine(wire), m_owner(std::move(owner)), m_folder(std::move(folder))
{}

void CHWUpdateProcess::dir(const Path& folder)
{
    const Path source = AddBackslash(folder.empty() ? m_folder : folder);
    bool complete = false;
    if (!source.empty() && IsFolder(source)) {
        const std::size_t before = m_written.size();
        complete = WriteSections(source);
        for (int section = 1; section <= kSectionCount; ++section)
            RemoveFile(source + SectionFileName(section));
        if (m_written.size() == before) {
            complete = false;
            Link().Pause(500ms);
        }
    }
    m_owner.window.PostMessage(m_owner.doneMessage, complete);
}

bool CHWUpdateProcess::WriteSections(const Path& folder)
{
    const std::vector<FolderEntry> entries = FindFiles(folder + L"*.*");
    SectionFiles pending = ReadSections(folder, entries).value_or(SectionFiles());

    int count = 0;
    for (const FolderEntry& entry : entries) {
        if (m_owner.isCancelled())
            break;
        if (const auto file = pending.extract(entry.name)) {
            const int section = *SectionOfFile(entry.name);
            if (std::ranges::count(m_written, section) == 0) {
                Link().Pause(100ms);
                if (!UpdateProcess(AsBytes(file.mapped()), section))
                    return false;
                m_written.push_back(section);
                ++count;
            }
        }
        if (count > 0)
            m_owner.window.PostMessage(m_owner.progressMessage, 0, MAKELPARAM(count * kPercentPerSection, 100));
    }
    return pending.empty();
}

bool CHWUpdateProcess::UpdateProcess(Bytes content, int section)
{
    return FlashSection(Link(), section, content) == FlashResult::Written;
}
