// Cutting, searching and comparing 8-bit text in the text code page. None of these splits a double-byte
// character or takes its second byte for a character of its own: Big5 and GBK have characters that end
// in "\", "@", "|", "]" or a letter.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The code page of every std::string text. It follows the language; 0 stands for the system's.
unsigned TextCodePage();
void SetTextCodePage(unsigned codePage);

// The number of bytes of the character that starts at offset; 0 at the end of the text. A text of a file that is
// written in another code page is cut in that one.
std::size_t CharLength(std::string_view text, std::size_t offset, unsigned codePage = TextCodePage());

std::string CutText(std::string_view text, std::size_t maxBytes, unsigned codePage = TextCodePage());
std::string PadText(std::string_view text, std::size_t bytes); // cut, or filled with blanks

// Searches give npos when nothing is found; "from" must be the start of a character.
std::size_t FindText(std::string_view text, std::string_view wanted, std::size_t from = 0);
std::size_t FindAnyOf(std::string_view text, std::string_view asciiChars, std::size_t from = 0);
std::size_t FindLastOf(std::string_view text, std::string_view asciiChars);
// Counted from 1; -1 when there is none.
int FindCharPos(std::string_view text, char asciiChar);

std::vector<std::string> SplitText(std::string_view text, std::string_view separator);
std::vector<std::string> SplitLines(std::string_view text); // at LF or CR LF; no empty last line
std::string ReplaceText(std::string_view text, std::string_view from, std::string_view to);
std::string TrimText(std::string_view text);

// Only the ASCII letters have a case here, in every language.
std::string UpperCase(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);

// The leading number of a text, 0 without one. The decimal mark is a point in every language.
int ParseInt(std::string_view text);
double ParseDouble(std::string_view text);

#ifdef __MINGW32__
#define KAVRO_PRINTF(formatArgument) __attribute__((format(gnu_printf, formatArgument, (formatArgument) + 1)))
#else
#define KAVRO_PRINTF(formatArgument) __attribute__((format(printf, formatArgument, (formatArgument) + 1)))
#endif

// The format is always a literal of ours, never a text from a library or a peer.
std::string Format(const char* format, ...) KAVRO_PRINTF(1);
std::string FormatV(const char* format, std::va_list arguments);
