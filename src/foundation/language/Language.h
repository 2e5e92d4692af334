// The current language and switching it. This opens no text library: that a language's libraries open is checked
// by the libraries' side (foundation/library/LanguageLibraries.h).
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

// Stores the language in the profile and switches the locale, the code page and the libraries, which lie in the
// folder, or in the profile's when it is empty. False, and nothing changes, without a profile.
bool SetLanguage(const Path& profile, const Path& folder, int id);
Path LanguageLibraryFolder(const Path& profile, const Path& folder); // where SetLanguage takes the libraries from

// The code page of the language's texts, whatever the system's is; the system's for an id that is not in the table.
unsigned TextCodePageOf(int id, unsigned systemCodePage);

std::string FormatDateText(int year, int month, int day);
