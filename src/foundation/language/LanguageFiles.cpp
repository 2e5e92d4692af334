#include "foundation/language/LanguageFiles.h"

#include "foundation/language/Language.h"
#include "foundation/paths/Paths.h"
#include "platform/Unicode.h"

#include <algorithm>

Path ComposeLangPath(const Path& folder, const Path& name, const Path& extension, int id, unsigned flags)
{
    const bool takeDefault = (flags & LANG_DEFAULT_IF_ODD) && GetLangSuffix(id).empty();
    return AddBackslash(folder) + name + (flags & LANG_NO_JOINER ? L"" : L"_") +
           ToWide(GetLangSuffix(takeDefault ? GetDefLanguage() : id)) + extension;
}

int GetFileLanguage(const Path& path)
{
    const Path name = GetFileNamePart(path);
    const std::wstring_view stem = std::wstring_view(name).substr(0, name.rfind(L'.'));
    if (stem.size() < 3 || stem[stem.size() - 3] != L'_')
        return -1;
    const auto language = std::ranges::find_if(g_languageTable, [&](const LanguageInfo& row) {
        return EqualsNoCase(stem.substr(stem.size() - 2), ToWide(row.suffix));
    });
    return language == g_languageTable.end() ? -1 : language->id;
}
