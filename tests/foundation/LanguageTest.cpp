/*
 * Checks how a language leads to file names, a code page, a reading order and a date format, and
 * what happens when its files are missing. The loading tests delete libraries from a test
 * installation and look at both the language in use and the stored setting. Language state is
 * global to the process, so a test that changes the default puts it back.
 */
#include "foundation/language/LanguageFiles.h"
#include "foundation/library/DiagnoseFiles.h"
#include "foundation/library/LanguageLibraries.h"
#include "foundation/library/TextLookup.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/ReadingOrder.h"
#include "platform/Unicode.h"
#include "res/TextIds.h"
#include "tests/support/Installation.h"

#include <gtest/gtest.h>

TEST(Language, ComposesFileNames)
{
    EXPECT_EQ(ComposeLangPath(L"C:\\P", L"Skin", L".DAT", LANGUAGE_RU), L"C:\\P\\Skin_RU.DAT");
    EXPECT_EQ(ComposeLangPath(L"C:/P/", L"Skin", L".DAT", LANGUAGE_RU, LANG_NO_JOINER), L"C:/P/SkinRU.DAT");
    // 9 is not a known language, so the code is left empty unless the flag asks for the default
    // language.
    EXPECT_EQ(ComposeLangPath(L"", L"Skin", L".DAT", 9), L"Skin_.DAT");
    EXPECT_EQ(ComposeLangPath(L"", L"Skin", L".DAT", 9, LANG_DEFAULT_IF_ODD), L"Skin_EN.DAT");

    // The setter returns the former default, which is restored below so that later tests do not
    // inherit French.
    const int before = SetDefLanguage(LANGUAGE_FR);
    EXPECT_EQ(ComposeLangPath(L"", L"Skin", L".DAT", 9, LANG_DEFAULT_IF_ODD), L"Skin_FR.DAT");
    SetDefLanguage(before);
}

TEST(Language, FallsBackToEnglishAndFailsOnlyWithoutIt)
{
    const TestInstallation installation;
    // Without the Russian skin, loading still succeeds: English is used and also written back as
    // the setting.
    RemoveFile(installation / L"Config\\Skin_RU.DAT");
    AppProfile().SetInt(kSettings, "Language", LANGUAGE_RU);
    EXPECT_TRUE(LoadLanguageSetting(GetProfilePath(), {}));
    EXPECT_EQ(GetCurLanguage(), LANGUAGE_EN);
    EXPECT_EQ(ReadLanguageSetting(GetProfilePath()), LANGUAGE_EN);
    EXPECT_EQ(LoadText(IDT_CANCEL), "Cancel");

    installation.UseLanguage(LANGUAGE_FR);
    // With the English skin gone as well, nothing is left to fall back on. Loading fails and
    // leaves French and its skin path in use, while the stored setting stays as it was requested.
    RemoveFile(installation / L"Config\\Skin_EN.DAT");
    const Path skin = g_szSkinLib.Get();
    AppProfile().SetInt(kSettings, "Language", LANGUAGE_EN);
    EXPECT_FALSE(LoadLanguageSetting(GetProfilePath(), {}));
    EXPECT_EQ(GetCurLanguage(), LANGUAGE_FR);
    EXPECT_EQ(ReadLanguageSetting(GetProfilePath()), LANGUAGE_EN);
    EXPECT_EQ(g_szSkinLib.Get(), skin);
}

TEST(Language, SwitchesTheCodePageAndReadingOrderButNeverTheDecimalPoint)
{
    const TestInstallation installation;
    for (const int language : GetLanguageList()) {
        installation.UseLanguage(language);
        // Parsing and formatting must use a point even in languages that write a decimal comma.
        EXPECT_EQ(ParseDouble("12.5"), 12.5) << language;
        EXPECT_EQ(Format("%.1f", 12.5), "12.5") << language;
        // Compared as wide text, because the bytes of the Chinese date depend on the code page in
        // use.
        EXPECT_EQ(ToWide(FormatDateText(2024, 3, 9)), language == LANGUAGE_CN ? L"2024年3月9日" : L"3/9/2024");
        EXPECT_EQ(TextCodePage(), GetLangCodePage(language));
        EXPECT_EQ(TextReadsRightToLeft(), language == LANGUAGE_AR);
    }
}

// The libraries of each language are written in its code page, such as "°C" in 1252 for English.
TEST(Language, TakesItsOwnCodePageOnAnyWindows)
{
    // The system's code page must make no difference to a known language; only the unknown 9
    // follows it.
    for (const unsigned system : {1252u, 936u, 950u, 1251u}) {
        for (const int language : GetLanguageList())
            EXPECT_EQ(TextCodePageOf(language, system), GetLangCodePage(language)) << language << " on " << system;
        EXPECT_EQ(TextCodePageOf(9, system), system) << "an unknown language takes the system's";
    }
}

TEST(DiagnoseFiles, EachLibraryFallsBackByItself)
{
    const ScratchFolder folder;
    // Only the text library exists in Russian. The trouble codes therefore take the English name,
    // although that file is missing too, while the Ini path keeps the Russian one.
    folder.Write(L"TEXT_RU.DAT", "");
    SetDiagnoseFiles(folder.Folder(), LANGUAGE_RU);
    EXPECT_EQ(g_diagnoseFile.szTextLib, folder / L"TEXT_RU.DAT");
    EXPECT_EQ(g_diagnoseFile.szTroubleCode, folder / L"TCODE_EN.DAT");
    EXPECT_EQ(g_diagnoseFile.Ini, folder / L"INI_RU");
}
