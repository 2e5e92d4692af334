#include "platform/Process.h"

namespace {

KernelHandle Launch(const wchar_t* program, std::wstring& commandLine, STARTUPINFOW startup)
{
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return {};
    const KernelHandle thread(process.hThread);
    return KernelHandle(process.hProcess);
}

} // namespace

Path ModulePath()
{
    Path path(UNICODE_STRING_MAX_CHARS, L'\0');
    return path.substr(0, GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
}

std::wstring QuoteArgument(const std::wstring& argument)
{
    // Backslashes count double only in front of a quotation mark.
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'"')
            quoted.append(backslashes + 1, L'\\');
        backslashes = c == L'\\' ? backslashes + 1 : 0;
        quoted += c;
    }
    return quoted.append(backslashes, L'\\') + L'"';
}

KernelHandle StartProgram(const Path& program, const std::vector<std::wstring>& arguments)
{
    std::wstring commandLine = QuoteArgument(program);
    for (const std::wstring& argument : arguments) {
        const bool plain = !argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos;
        commandLine += L' ' + (plain ? argument : QuoteArgument(argument));
    }
    return Launch(program.c_str(), commandLine, {});
}

KernelHandle StartCommandLine(std::wstring commandLine, int showCommand)
{
    return Launch(nullptr, commandLine,
                  {.dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = static_cast<WORD>(showCommand)});
}
