#include "foundation/library/LanguageLibraries.h"

#include "foundation/language/Language.h"
#include "foundation/language/LanguageFiles.h"
#include "foundation/library/TextLookup.h"

bool CheckULID(int id, const Path& folder)
{
    return LibFileExists(ComposeLangPath(folder, L"SKIN", L".DAT", id));
}

Path ComposeLibPath(const Path& folder, const Path& name, const Path& extension, int id)
{
    const Path path = ComposeLangPath(folder, name, extension, id);
    return LibFileExists(path) ? path : ComposeLangPath(folder, name, extension, GetDefLanguage());
}

bool LoadLanguageSetting(const Path& profile, const Path& folder)
{
    if (profile.empty())
        return false;
    const int stored = ReadLanguageSetting(profile);
    int id = stored < 0 ? GetDefLanguage() : stored;
    if (!CheckULID(id, LanguageLibraryFolder(profile, folder))) {
        if (id == GetDefLanguage())
            return false;
        id = GetDefLanguage();
    }
    return SetLanguage(profile, folder, id);
}
