/*
 * Runs a program of the build machine from within Wine and steers it through files in m_folder.
 * Start waits until the state file exists, Set until the settings file is gone, and the destructor
 * writes the stop file and waits until the state file is gone. Paths are converted on the way,
 * because the two sides name the same file differently.
 */
#include "tests/support/StandIn.h"

#include "foundation/paths/Paths.h"
#include "platform/Process.h"
#include "platform/Unicode.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

namespace {

// One of Wine's path conversions in kernel32, whose result is the caller's to free from the process heap.
template <class To, class From>
std::basic_string<To> ConvertedByWine(const char* function, const From* path)
{
    using Convert = To*(__cdecl*)(const From*);
    const FARPROC address = GetProcAddress(GetModuleHandleW(L"kernel32"), function);
    To* const name = reinterpret_cast<Convert>(reinterpret_cast<void (*)()>(address))(path);
    // Copied before the buffer is freed; a null result becomes an empty string.
    std::basic_string<To> result = name ? name : std::basic_string<To>();
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

Path ControlFolders()
{
    // The variable holds a Unix path; when it is unset or names no folder, the temporary folder
    // serves instead.
    const std::wstring memory = EnvironmentValue(L"KAVRO_MEMORY");
    const Path folder = memory.empty() ? Path() : WindowsPath(ToText(memory, CP_UTF8));
    return IsFolder(folder) ? AddBackslash(folder) : TempFolder();
}

} // namespace

std::wstring UnixPath(const Path& path)
{
    return ToWide(ConvertedByWine<char>("wine_get_unix_file_name", path.c_str()), CP_UTF8);
}

Path WindowsPath(const std::string& unixPath)
{
    return ConvertedByWine<wchar_t>("wine_get_dos_file_name", unixPath.c_str());
}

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
