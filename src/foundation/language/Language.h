// The current language, switching it, and the file names that depend on it.
#pragma once

#include "foundation/language/LanguageTable.h"
#include "platform/File.h"
#include "platform/Guarded.h"

// The current language's UI and help text libraries.
inline Guarded<Path> g_szSkinLib;
inline Guarded<Path> g_szSystemhLib;

// The setters return the previous value.
int GetCurLanguage();
int SetCurLanguage(int id);
int GetDefLanguage();
int SetDefLanguage(int id);

int ReadLanguageSetting(const Path& profile); // -1 when there is none
bool WriteLanguageSetting(const Path& profile, int id);

enum LangFlags : unsigned
{
    LANG_CHECK_LIBRARY = 1,  // take the default language when the library does not open
    LANG_NO_JOINER = 2,      // no "_" in front of the suffix
    LANG_DEFAULT_IF_ODD = 4, // take the default language for an id that is not in the table
};

// Stores the language in the profile and switches the locale, the code page and the libraries. An empty
// folder stands for the profile's. False, and nothing changes, when the default language fails its check.
bool SetLanguage(const Path& profile, const Path& folder, int id, unsigned flags = 0);
bool LoadLanguageSetting(const Path& profile, const Path& folder, unsigned flags);

// The code page of the language's texts, whatever the system's is; the system's for an id that is not in the table.
unsigned TextCodePageOf(int id, unsigned systemCodePage);

// folder + name + "_" + suffix + extension, as in "C:\P\Config\Skin_RU.DAT".
Path ComposeLangPath(const Path& folder, const Path& name, const Path& extension, int id, unsigned flags = 0);
// The language whose suffix a name so composed carries, as EN in "TEXT_EN.DAT"; -1 for a name without one.
int GetFileLanguage(const Path& path);
bool LibFileExists(const Path& path);
bool CheckULID(int id, const Path& folder); // the language's UI library opens

std::string FormatDateText(int year, int month, int day);
