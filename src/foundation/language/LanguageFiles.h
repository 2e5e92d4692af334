// The names of a language's files: a base name, "_", the language's suffix and an extension, as in
// "C:\P\Config\Skin_RU.DAT". The text libraries read the language of a file from its name, so this opens none;
// taking the default language's library for one that does not open is the libraries' business.
#pragma once

#include "platform/File.h"

enum LangFlags : unsigned
{
    LANG_NO_JOINER = 1,      // no "_" in front of the suffix
    LANG_DEFAULT_IF_ODD = 2, // take the default language for an id that is not in the table
};

Path ComposeLangPath(const Path& folder, const Path& name, const Path& extension, int id, unsigned flags = 0);
// The language whose suffix a name so composed carries, as EN in "TEXT_EN.DAT"; -1 for a name without one.
int GetFileLanguage(const Path& path);
