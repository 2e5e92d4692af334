/*
 * Copies staged product files into a scratch folder and makes this process take that copy for its
 * installation. TestInstallation fills the folder first, then sets the program paths, and only
 * then the language, whose call asks for the profile path. At the end the log is closed before the
 * base class removes the folder.
 */
#include "tests/support/Installation.h"

#include "foundation/language/Language.h"
#include "foundation/Log.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Process.h"

#include <atomic>

Path BuildPath(const Path& relative)
{
    const Path program = ModulePath();
    // Keeps all up to the backslash before the last "tests" folder: C:\b\tests\x\t.exe gives
    // C:\b\. Without such a folder, npos + 1 wraps to 0 and only the relative path is left.
    return program.substr(0, program.rfind(L"\\tests\\") + 1) + relative;
}

std::wstring EnvironmentValue(const wchar_t* name)
{
    const wchar_t* const value = _wgetenv(name);
    return value ? value : L"";
}

void CopyTree(const Path& from, const Path& to)
{
    MakeFolders(to);
    for (const FolderEntry& entry : FindFiles(from + L"\\*")) {
        const Path source = from + L"\\" + entry.name;
        const Path target = to + L"\\" + entry.name;
        if (entry.isFolder)
            CopyTree(source, target);
        else
            CopyFileW(source.c_str(), target.c_str(), FALSE);
    }
}

ScratchFolder::ScratchFolder(const Path& parent)
{
    static std::atomic<int> count = 0;
    m_folder = parent + L"Kavro test " + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++count);
    // Windows reuses process ids, so an earlier run may have left a folder of this name.
    RemoveTree(m_folder);
    MakeFolders(m_folder);
}

Path ScratchFolder::Write(const Path& relative, std::string_view content) const
{
    const Path path = *this / relative;
    MakeFolders(GetFolderPart(path));
    WriteWholeFile(path, content);
    return path;
}

std::string ScratchFolder::Read(const Path& relative) const
{
    return ReadWholeFile(*this / relative).value_or("");
}

TestInstallation::TestInstallation()
{
    CopyTree(BuildPath(L"stage\\product"), Folder());
    SetProgramPaths(*this / L"Kavro.exe");
    UseLanguage(LANGUAGE_EN);
}

TestInstallation::~TestInstallation()
{
    LogClose();
}

void TestInstallation::AddDemoData() const
{
    CopyTree(BuildPath(L"stage\\demo"), Folder());
}

void TestInstallation::UseLanguage(int language) const
{
    SetLanguage(GetProfilePath(), {}, language);
}
