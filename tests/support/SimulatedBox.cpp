#include "tests/support/SimulatedBox.h"

#include "platform/Process.h"
#include "platform/Unicode.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

namespace {

std::wstring UnixPath(const Path& path)
{
    using Convert = char*(__cdecl*)(const wchar_t*);
    const FARPROC address = GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name");
    char* const name = reinterpret_cast<Convert>(reinterpret_cast<void (*)()>(address))(path.c_str());
    const std::wstring result = ToWide(name ? name : "", CP_UTF8);
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

} // namespace

SimulatedBox::SimulatedBox(int port, const std::vector<std::string>& settings)
{
    std::vector<std::wstring> arguments{EnvironmentValue(L"KAVRO_PORTS") + L"/COM" + std::to_wstring(port), L"--folder",
                                        UnixPath(m_folder.Folder())};
    for (const std::string& setting : settings)
        arguments.push_back(ToWide(setting));

    StartProgram(BuildPath(L"host-tools\\bin\\kavro-box"), arguments); // Wine has no handle for a Unix program
    EXPECT_TRUE(WaitUntil([this] { return IsRunning(); })) << "the simulated box did not start";
}

SimulatedBox::~SimulatedBox()
{
    m_folder.Write(L"stop", "");
    EXPECT_TRUE(WaitUntil([this] { return !IsRunning(); })) << "the simulated box did not stop";
}

void SimulatedBox::Set(const std::string& setting) const
{
    const Path file = m_folder.Write(L"settings", setting);
    EXPECT_TRUE(WaitUntil([&] { return !IsFile(file); })) << "the simulated box did not take " << setting;
}

std::vector<std::string> SimulatedBox::Frames() const
{
    return SplitLines(m_folder.Read(L"frames"));
}

std::string SimulatedBox::Flashed(int area) const
{
    return m_folder.Read(L"area-" + std::to_wstring(area) + L".bin");
}

int SimulatedBox::StateValue(const std::string& name) const
{
    for (const std::string& line : SplitLines(m_folder.Read(L"state"))) {
        if (line.starts_with(name + "="))
            return ParseInt(line.substr(name.size() + 1));
    }
    return -1;
}
