#include "foundation/library/DiagnoseFiles.h"

#include "foundation/language/LanguageFiles.h"
#include "foundation/library/LanguageLibraries.h"
#include "foundation/paths/Paths.h"

void SetDiagnoseFiles(const Path& folder, int language)
{
    const auto library = [&](const wchar_t* name) { return ComposeLibPath(folder, name, L".DAT", language); };
    g_diagnoseFile = {
        .Ini = ComposeLangPath(folder, L"INI", L"", language),
        .szTextLib = library(L"TEXT"),
        .szTroubleCode = library(L"TCODE"),
        .szTroubleCode1 = library(L"TCODE1"),
        .szStatusTroubleCode = library(L"TCODES"),
        .szHelpTroubleCode = library(L"TCODEH"),
        .szDataStream = library(L"DSTREAM"),
        .szHelpDataStream = library(L"DSTREAMH"),
        .szPicture = AddBackslash(folder) + L"PICTURE_MX.DAT",
        .szBmpFilePath = AddBackslash(folder) + L"BMP_MX\\",
    };
}
