#include "platform/Unicode.h"

#include <windows.h>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF", kUtf16LeMark = "\xFF\xFE", kUtf16BeMark = "\xFE\xFF";

std::wstring WidenUtf16(std::string_view bytes, bool bigEndian)
{
    std::wstring wide(bytes.size() / 2, L'\0');
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[2 * i + at]); };
        wide[i] = static_cast<wchar_t>(bigEndian ? byte(0) << 8 | byte(1) : byte(1) << 8 | byte(0));
    }
    return wide;
}

} // namespace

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

std::wstring WidenFileText(std::string_view bytes, unsigned codePage)
{
    if (bytes.starts_with(kUtf8Mark))
        return ToWide(bytes.substr(kUtf8Mark.size()), CP_UTF8);
    if (bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark))
        return WidenUtf16(bytes.substr(kUtf16LeMark.size()), bytes.starts_with(kUtf16BeMark));
    return ToWide(bytes, codePage);
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b)
{
    if (a.empty() || b.empty())
        return a.size() == b.size();
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}
