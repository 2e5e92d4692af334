#include "foundation/language/LanguageTable.h"

namespace {

constexpr LanguageInfo kLanguages[] = {
    {LANGUAGE_AR, 0x3801, "", false, "ar_AE", 1256, 0x910E, "AR", "windows-1256"},
    {LANGUAGE_EN, 0x0409, "english", true, "en_US", 1252, 0x9001, "EN", "windows-1252"},
    {LANGUAGE_FR, 0x040C, "french", false, "fr_FR", 1252, 0x9109, "FR", "windows-1252"},
    {LANGUAGE_HU, 0x040E, "hungarian", false, "hu_HU", 1250, 0x9106, "HU", "windows-1250"},
    {LANGUAGE_PL, 0x0415, "polish", false, "pl_PL", 1250, 0x9108, "PL", "windows-1250"},
    {LANGUAGE_PT, 0x0816, "ptg", false, "pt_PT", 1252, 0x9107, "PT", "windows-1252"},
    {LANGUAGE_RU, 0x0419, "russian", false, "ru_RU", 1251, 0x9104, "RU", "windows-1251"},
    {LANGUAGE_TR, 0x041F, "turkish", false, "tr_TR", 1254, 0x9105, "TR", "windows-1254"},
    {LANGUAGE_CN, 0x0804, "chs", false, "zh_CN", 936, 0x9002, "CN", "gb2312"},
    {LANGUAGE_HK, 0x0404, "cht", false, "zh_TW", 950, 0x9003, "HK", "big5"},
};

constexpr LanguageInfo kUnlisted{.nameTextId = -1};

const LanguageInfo& FindLanguage(int id)
{
    for (const LanguageInfo& language : kLanguages) {
        if (language.id == id)
            return language;
    }
    return kUnlisted;
}

} // namespace

constinit const std::span<const LanguageInfo> g_languageTable = kLanguages;

std::vector<int> GetLanguageList()
{
    std::vector<int> ids;
    for (const LanguageInfo& language : kLanguages)
        ids.push_back(language.id);
    return ids;
}

std::string_view GetLangSuffix(int id)
{
    return FindLanguage(id).suffix;
}

int GetLangTextId(int id)
{
    return FindLanguage(id).nameTextId;
}

std::uint16_t GetLangId(int id)
{
    return FindLanguage(id).windowsId;
}

unsigned GetLangCodePage(int id)
{
    return FindLanguage(id).codePage;
}

const char* GetLangLocaleName(int id)
{
    return FindLanguage(id).localeName;
}
