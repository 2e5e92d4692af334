// The help documents and the web page, which other programs show.
#pragma once

#include "platform/File.h"

// The page that the setting "Web" names, else this one.
void OpenWebLink(std::string_view defaultAddress);

// A document in the chosen version's folder, by default the one that "AudiFile" names. Only the brands in
// "CarPattern" have one.
bool OpenVehicleHelp(const Path& name = {});

// A document below the program folder, by default the one that "HelpFile" names.
bool OpenHelpFile(const Path& relative = {});

// The files that those two try, in order.
std::vector<Path> VehicleHelpCandidates(const Path& name = {});
std::vector<Path> HelpFileCandidates(const Path& relative = {});
