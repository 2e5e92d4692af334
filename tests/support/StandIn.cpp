#include "tests/support/StandIn.h"

#include "foundation/paths/Paths.h"
#include "platform/Process.h"
#include "platform/Unicode.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

std::wstring UnixPath(const Path& path)
{
    using Convert = char*(__cdecl*)(const wchar_t*);
    const FARPROC address = GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name");
    char* const name = reinterpret_cast<Convert>(reinterpret_cast<void (*)()>(address))(path.c_str());
    const std::wstring result = ToWide(name ? name : "", CP_UTF8);
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

Path WindowsPath(const std::string& unixPath)
{
    using Convert = wchar_t*(__cdecl*)(const char*);
    const FARPROC address = GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_dos_file_name");
    wchar_t* const name = reinterpret_cast<Convert>(reinterpret_cast<void (*)()>(address))(unixPath.c_str());
    const Path result = name ? name : L"";
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

namespace {

Path ControlFolders()
{
    const std::wstring memory = EnvironmentValue(L"KAVRO_MEMORY");
    const Path folder = memory.empty() ? Path() : WindowsPath(ToText(memory, CP_UTF8));
    return IsFolder(folder) ? AddBackslash(folder) : TempFolder();
}

} // namespace

StandIn::StandIn() : m_folder(ControlFolders()) {}

void StandIn::Start(const Path& tool, std::vector<std::wstring> arguments, const std::vector<std::string>& settings)
{
    arguments.insert(arguments.end(), {L"--folder", UnixPath(m_folder.Folder())});
    for (const std::string& setting : settings)
        arguments.push_back(ToWide(setting));

    StartProgram(BuildPath(L"host-tools\\bin\\" + tool), arguments); // Wine has no handle for a Unix program
    EXPECT_TRUE(WaitUntil([this] { return IsRunning(); })) << ToText(tool) << " did not start";
}

StandIn::~StandIn()
{
    m_folder.Write(L"stop", "");
    EXPECT_TRUE(WaitUntil([this] { return !IsRunning(); })) << "the stand-in did not stop";
}

void StandIn::Set(const std::string& setting) const
{
    const Path file = m_folder.Write(L"settings", setting);
    EXPECT_TRUE(WaitUntil([&] { return !IsFile(file); })) << "the stand-in did not take " << setting;
}
