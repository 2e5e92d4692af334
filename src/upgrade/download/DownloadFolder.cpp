#include "upgrade/download/DownloadFolder.h"

#include "foundation/paths/ProgramPaths.h"

#include <atomic>

DownloadFolder::DownloadFolder()
{
    static std::atomic<int> count;
    const Path name = L"kavro_download_" + std::to_wstring(GetCurrentProcessId()) + L"_" + std::to_wstring(++count);
    for (const Path& parent : {TempFolder(), ProgramPath(L"temp\\")}) {
        if (RemoveTree(parent + name) && MakeFolders(parent + name)) {
            m_folder = parent + name;
            return;
        }
    }
}

DownloadFolder::~DownloadFolder()
{
    if (!m_folder.empty())
        RemoveTree(m_folder);
}
