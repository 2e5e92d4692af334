#include "foundation/language/Language.h"

#include "foundation/language/LanguageFiles.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/ReadingOrder.h"
#include "platform/Unicode.h"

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

bool SetLanguage(const Path& profile, const Path& folder, int id)
{
    if (profile.empty())
        return false;
    WriteLanguageSetting(profile, id);
    SetCurLanguage(id);
    ApplyLangLocale(id);
    SetTextLibPaths(LanguageLibraryFolder(profile, folder), id);
    return true;
}

Path LanguageLibraryFolder(const Path& profile, const Path& folder)
{
    return folder.empty() ? GetFolderPart(profile) : folder;
}

// English too: its libraries hold "°C" in 1252, which a Chinese Windows would read as another character.
unsigned TextCodePageOf(int id, unsigned systemCodePage)
{
    const unsigned codePage = GetLangCodePage(id);
    return codePage == 0 ? systemCodePage : codePage;
}

std::string FormatDateText(int year, int month, int day)
{
    if (GetCurLanguage() != LANGUAGE_CN)
        return Format("%d/%d/%d", month, day, year);
    return ToText(ToWide(Format("%d年%d月%d日", year, month, day), CP_UTF8));
}
