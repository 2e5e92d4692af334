// Whether a language's text libraries open, and the default language's in place of those that do not.
#pragma once

#include "platform/File.h"

bool CheckULID(int id, const Path& folder); // the language's UI library opens in the folder

// ComposeLangPath's name, or the default language's when that library does not open (which is not checked again).
Path ComposeLibPath(const Path& folder, const Path& name, const Path& extension, int id);

// At start-up: SetLanguage for the language that the profile names, or the default one when it names none or
// that language's UI library does not open. False, and nothing changes, when the default language's fails.
bool LoadLanguageSetting(const Path& profile, const Path& folder);
