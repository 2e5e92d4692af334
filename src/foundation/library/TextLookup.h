// Texts by id from library files. A member of the folder's "DAT.LIB" takes precedence over a file of its own.
// Every text comes in the text code page, also from a library of another language, such as the English one that
// stands in for a missing Chinese one.
#pragma once

#include "foundation/language/Language.h"
#include "foundation/library/TextLibrary.h"
#include "platform/File.h"

#include <memory>

// These open the library for the one lookup. They give nothing when it does not open or lacks the id.
std::optional<std::string> GetTextFromLib(TextId id, const Path& library = g_szSkinLib.Get()); // with its sound part
std::optional<std::string> GetTextFromLibNoSound(TextId id, const Path& library = g_szSkinLib.Get());
// The same without the sound part, and empty for a missing text.
std::string LoadText(TextId id, const Path& library = g_szSkinLib.Get());

// An open library, for many lookups in a row.
struct TextLibStream
{
    MappedFile file;
    TextLibrary library;
    unsigned codePage = 0; // of the language that its name carries; 0 for a name without one
};

using TextLibHandle = std::unique_ptr<const TextLibStream>;

// Null when the library does not open; the lookups take that as a library without texts.
TextLibHandle SearchIdOpenFile(const Path& path);
bool LibFileExists(const Path& path); // the library opens

// Name and unit, or range and help.
struct TextPair
{
    std::string first;
    std::string second;
};

std::optional<std::string> GetTextFromStream(TextId id, const TextLibHandle& stream);
std::optional<TextPair> GetTextPairFromStream(TextId id, const TextLibHandle& stream);
std::string GetSoundFromStream(TextId id, const TextLibHandle& stream);
