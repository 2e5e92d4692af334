// The edge between 8-bit text in the text code page and the UTF-16 of windows and paths.
#pragma once

#include "platform/Text.h"

#include <string>
#include <string_view>

std::wstring ToWide(std::string_view text, unsigned codePage = TextCodePage());

// A character that the code page lacks becomes "?"; input is therefore checked with FitsCodePage first.
std::string ToText(std::wstring_view wide, unsigned codePage = TextCodePage());
bool FitsCodePage(std::wstring_view wide);

// Text written in another code page, in this one; 0 stands for this one, so the text stays as it is.
std::string ConvertText(std::string_view text, unsigned fromCodePage, unsigned toCodePage = TextCodePage());

// The text of a whole file: after a UTF-8 or UTF-16 byte-order mark in that encoding, without the mark, and
// otherwise in the given code page.
std::wstring WidenFileText(std::string_view bytes, unsigned codePage);

bool EqualsNoCase(std::wstring_view a, std::wstring_view b);
