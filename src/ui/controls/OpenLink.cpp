/*
 * Hands the address to the shell first and, if that fails, starts the program registered for .htm
 * files with the address as its argument. Results follow the shell's convention: kLastLinkError +
 * 1 for success, otherwise a code that DescribeLinkError can put into words.
 */
#include "ui/controls/OpenLink.h"

#include "platform/Process.h"
#include "platform/Text.h"

#include <shellapi.h>

#include <algorithm>

namespace {

constexpr std::pair<int, const char*> kErrors[] = {
    {0, "The operating system is out\nof memory or resources."},
    {SE_ERR_FNF, "The specified file was not found."},
    {SE_ERR_PNF, "The specified path was not found."},
    {SE_ERR_ACCESSDENIED, "The operating system denied\naccess to the specified file."},
    {SE_ERR_OOM, "There was not enough memory to complete the operation."},
    {ERROR_BAD_FORMAT, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
    {SE_ERR_SHARE, "A sharing violation occurred. "},
    {SE_ERR_ASSOCINCOMPLETE, "The filename association is\nincomplete or invalid."},
    {SE_ERR_DDETIMEOUT, "The DDE transaction could not\nbe completed because the request timed out."},
    {SE_ERR_DDEFAIL, "The DDE transaction failed."},
    {SE_ERR_DDEBUSY,
     "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
    {SE_ERR_NOASSOC, "There is no application associated\nwith the given filename extension."},
    {SE_ERR_DLLNOTFOUND, "The specified dynamic-link library was not found."},
};

// The default value of a key of the file types; empty when there is none.
std::wstring ReadRegDefault(const std::wstring& key)
{
    wchar_t value[2048]{};
    DWORD size = sizeof value;
    // RegGetValueW returns 0 on success. A value too long for the buffer fails and so counts as
    // none.
    const bool read = !RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &size);
    return read ? value : L"";
}

} // namespace

int OpenLink(const std::wstring& address, int showCommand)
{
    const auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"explore", address.c_str(), nullptr, nullptr, showCommand));
    if (result > kLastLinkError)
        return kLastLinkError + 1;

    const std::wstring type = ReadRegDefault(L".htm");
    // The default value of .htm names a file type, and the open command is stored under that type.
    // An empty type stays empty, as there is no key to look under.
    const std::wstring command = type.empty() ? type : ReadRegDefault(type + L"\\shell\\open\\command");
    const std::optional<std::wstring> commandLine = BrowserCommandLine(command, address);
    // With no usable browser command, the caller gets the shell's own error.
    if (!commandLine)
        return static_cast<int>(result);
    if (StartCommandLine(*commandLine, showCommand))
        return kLastLinkError + 1;
    const DWORD error = GetLastError();
    // Codes above 32 would read as success, so a Windows error such as 740 is returned as
    // ERROR_BAD_FORMAT.
    return error <= kLastLinkError ? static_cast<int>(error) : ERROR_BAD_FORMAT;
}

std::optional<std::wstring> BrowserCommandLine(std::wstring command, const std::wstring& address)
{
    const std::size_t quoted = command.find(L"\"%1\"");
    // Cuts the command at its placeholder, quoted or bare: "C:\b.exe" -url "%1" becomes "C:\b.exe"
    // -url. What follows the placeholder is dropped too. Without one, min turns npos into the full
    // size and nothing is cut.
    command.resize(std::min(quoted != std::wstring::npos ? quoted : command.find(L"%1"), command.size()));
    command.erase(command.find_last_not_of(L' ') + 1);
    const std::size_t start = address.find_first_not_of(L' ');
    // The test for npos has to come before address[start] is read.
    if (command.empty() || start == std::wstring::npos || address[start] == L'-' || address[start] == L'/')
        return std::nullopt;
    if (std::ranges::count(command, L'"') % 2 != 0)
        command += L'"'; // or the address's own opening quote would close it

    // Programs differ in how they read an escaped quote, so the address gets none.
    std::wstring escaped;
    for (const wchar_t c : address.substr(start)) {
        constexpr wchar_t kHex[] = L"0123456789ABCDEF";
        // A quote becomes %22 and a tab %09. Spaces stay as they are, since the whole argument is
        // quoted below.
        escaped += c == L'"' || c < L' ' ? std::wstring{L'%', kHex[c / 16], kHex[c % 16]} : std::wstring{c};
    }
    return command + L' ' + QuoteArgument(escaped);
}

std::string DescribeLinkError(int result)
{
    for (const auto& [code, description] : kErrors) {
        if (code == result)
            return description;
    }
    return Format("Unknown Error (%d) occurred.", result);
}
