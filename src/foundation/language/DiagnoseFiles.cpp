#include "foundation/language/DiagnoseFiles.h"

#include "foundation/language/Language.h"
#include "foundation/paths/Paths.h"

void SetDiagnoseFiles(const Path& folder, int language, unsigned flags)
{
    const auto library = [&](const wchar_t* name) {
        return ComposeLangPath(folder, name, L".DAT", language, flags & LANG_CHECK_LIBRARY);
    };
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
