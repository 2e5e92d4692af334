// The text libraries of the vehicle that is being diagnosed.
#pragma once

#include "platform/File.h"

struct DiagnoseFileName
{
    Path Ini;
    Path szTextLib;           // menu entries and captions
    Path szTroubleCode;       // code descriptions
    Path szTroubleCode1;      // further code descriptions
    Path szStatusTroubleCode; // code states
    Path szHelpTroubleCode;
    Path szDataStream;     // name and unit
    Path szHelpDataStream; // range and help
    Path szPicture;
    Path szBmpFilePath;
};

inline DiagnoseFileName g_diagnoseFile;

// A library that the language lacks is taken in the default language.
void SetDiagnoseFiles(const Path& folder, int language);
