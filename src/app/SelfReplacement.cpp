#include "app/SelfReplacement.h"

#include "platform/Process.h"
#include "platform/Unicode.h"

namespace {

constexpr std::wstring_view kCopySuffix = L"++";
constexpr std::wstring_view kStarterOption = L"--after=";
constexpr DWORD kStarterPatienceMs = 15000;

// A virus scanner may hold either file for a moment.
constexpr int kReplaceTries = 10;
constexpr DWORD kReplacePauseMs = 200;

bool StartNextRun(const Path& program)
{
    const std::wstring option = std::wstring(kStarterOption) + std::to_wstring(GetCurrentProcessId());
    return static_cast<bool>(StartProgram(program, {option}));
}

void ReplaceProgram(const Path& program)
{
    const Path staged = program + kStagedSuffix;
    for (int tries = 0; tries < kReplaceTries && IsFile(staged) && !RenameFile(staged, program); ++tries)
        Sleep(kReplacePauseMs);
}

} // namespace

bool WaitForStarter(std::wstring_view commandLine)
{
    if (!commandLine.starts_with(kStarterOption))
        return false;
    const auto id = static_cast<DWORD>(ParseInt(ToText(commandLine.substr(kStarterOption.size()))));
    if (const KernelHandle starter{OpenProcess(SYNCHRONIZE, FALSE, id)})
        WaitForSingleObject(starter.Get(), kStarterPatienceMs);
    return true;
}

bool HandOverReplacement(const Path& program, bool handedOver)
{
    if (program.ends_with(kCopySuffix)) {
        const Path target = program.substr(0, program.size() - kCopySuffix.size());
        ReplaceProgram(target);
        StartNextRun(target);
        return true;
    }
    if (!program.ends_with(L".exe"))
        return false;

    const Path staged = program + kStagedSuffix;
    const Path copy = program + Path(kCopySuffix);
    if (!handedOver && IsFile(staged) && CopyWholeFile(staged, copy) && StartNextRun(copy))
        return true;
    RemoveFile(copy);
    return false;
}
