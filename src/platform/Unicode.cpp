#include "platform/Unicode.h"

#include <windows.h>

std::wstring ToWide(std::string_view text, unsigned codePage)
{
    std::wstring wide(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    wide.resize(MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), size));
    return wide;
}

std::string ToText(std::wstring_view wide, unsigned codePage)
{
    // Without "best fit", which would turn look-alikes such as a full-width slash into the real thing.
    const DWORD flags = (codePage == CP_ACP ? GetACP() : codePage) == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    std::string text(wide.size() * 3, '\0');
    text.resize(WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), text.data(),
                                    static_cast<int>(text.size()), nullptr, nullptr));
    return text;
}

bool FitsCodePage(std::wstring_view wide)
{
    return ToWide(ToText(wide)) == wide;
}

std::string ConvertText(std::string_view text, unsigned fromCodePage, unsigned toCodePage)
{
    if (fromCodePage == 0 || fromCodePage == toCodePage)
        return std::string(text);
    return ToText(ToWide(text, fromCodePage), toCodePage);
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b)
{
    if (a.empty() || b.empty())
        return a.size() == b.size();
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}
