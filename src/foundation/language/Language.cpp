#include "foundation/language/Language.h"

#include "foundation/library/TextLookup.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/ReadingOrder.h"
#include "platform/Unicode.h"

#include <algorithm>
#include <atomic>
#include <clocale>

namespace {

constexpr std::string_view kLanguageKey = "Language";
constexpr int kHighestStoredId = 29;
constexpr wchar_t kLibraryExtension[] = L".DAT";

std::atomic<int> g_curLanguage = LANGUAGE_EN;
std::atomic<int> g_defLanguage = LANGUAGE_EN;

void ApplyLangLocale(int id)
{
    // Not LC_NUMERIC: numbers in packets, files and reports have a decimal point in every language.
    for (const int category : {LC_COLLATE, LC_CTYPE, LC_MONETARY, LC_TIME})
        std::setlocale(category, GetLangLocaleName(id));

    SetTextCodePage(TextCodePageOf(id, GetACP()));
    SetTextReadsRightToLeft(id == LANGUAGE_AR);
}

void SetTextLibPaths(const Path& folder, int id)
{
    g_szSkinLib.Set(ComposeLangPath(folder, L"Skin", kLibraryExtension, id));
    g_szSystemhLib.Set(ComposeLangPath(folder, L"Systemh", kLibraryExtension, id));
}

} // namespace

int GetCurLanguage()
{
    return g_curLanguage;
}

int SetCurLanguage(int id)
{
    return g_curLanguage.exchange(id);
}

int GetDefLanguage()
{
    return g_defLanguage;
}

int SetDefLanguage(int id)
{
    return g_defLanguage.exchange(id);
}

int ReadLanguageSetting(const Path& profile)
{
    return profile.empty() ? -1 : Profile(profile).GetInt(kSettings, kLanguageKey, -1);
}

bool WriteLanguageSetting(const Path& profile, int id)
{
    return !profile.empty() && id >= 0 && id <= kHighestStoredId &&
           Profile(profile).SetInt(kSettings, kLanguageKey, id);
}

bool SetLanguage(const Path& profile, const Path& folder, int id, unsigned flags)
{
    if (profile.empty())
        return false;
    const Path libraries = folder.empty() ? GetFolderPart(profile) : folder;
    if ((flags & LANG_CHECK_LIBRARY) && !CheckULID(id, libraries)) {
        if (id == GetDefLanguage())
            return false;
        id = GetDefLanguage();
    }

    WriteLanguageSetting(profile, id);
    SetCurLanguage(id);
    ApplyLangLocale(id);
    SetTextLibPaths(libraries, id);
    return true;
}

bool LoadLanguageSetting(const Path& profile, const Path& folder, unsigned flags)
{
    const int stored = ReadLanguageSetting(profile);
    return SetLanguage(profile, folder, stored < 0 ? GetDefLanguage() : stored, flags);
}

// English too: its libraries hold "°C" in 1252, which a Chinese Windows would read as another character.
unsigned TextCodePageOf(int id, unsigned systemCodePage)
{
    const unsigned codePage = GetLangCodePage(id);
    return codePage == 0 ? systemCodePage : codePage;
}

Path ComposeLangPath(const Path& folder, const Path& name, const Path& extension, int id, unsigned flags)
{
    const auto compose = [&](int language) {
        return AddBackslash(folder) + name + (flags & LANG_NO_JOINER ? L"" : L"_") + ToWide(GetLangSuffix(language)) +
               extension;
    };
    const bool takeDefault = ((flags & LANG_DEFAULT_IF_ODD) && GetLangSuffix(id).empty()) ||
                             ((flags & LANG_CHECK_LIBRARY) && !LibFileExists(compose(id)));
    return compose(takeDefault ? GetDefLanguage() : id);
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

bool LibFileExists(const Path& path)
{
    return SearchIdOpenFile(path) != nullptr;
}

bool CheckULID(int id, const Path& folder)
{
    return LibFileExists(ComposeLangPath(folder, L"SKIN", kLibraryExtension, id));
}

std::string FormatDateText(int year, int month, int day)
{
    if (GetCurLanguage() != LANGUAGE_CN)
        return Format("%d/%d/%d", month, day, year);
    return ToText(ToWide(Format("%d年%d月%d日", year, month, day), CP_UTF8));
}
