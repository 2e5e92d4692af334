// Choosing the vehicle, and what follows from the choice. The choice itself is g_szDiagPath and g_szCarTypeKey.
#pragma once

#include "platform/File.h"

// Runs the start screen, afresh or on the last choice. False, with the choice as it was, when it is cancelled.
bool SelectVehicle(bool restore);

// The name of the folder above the chosen version's: the brand or family. Empty when there is none.
Path GetVehicleFamilyFolder();
bool IsVDiagFamily();

// Sets g_diagnoseFile to the folder's libraries in the current language, or else the default one.
void ApplyLanguageToDiagFolder(const Path& folder);

// A diagnosis program may name the vehicle's type in the setting "CarType".
void ForgetCarType();
Path GetCarTypeLogoPath(); // empty without a type
