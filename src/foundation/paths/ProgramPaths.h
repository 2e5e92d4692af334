// What the whole program shares: its folder, its profile, the chosen vehicle and the box's identity.
#pragma once

#include "platform/File.h"
#include "platform/Profile.h"

// Set at start-up, before any other thread exists.
inline Path g_szProgramDir;  // without a trailing separator
inline Path g_szProgramFile; // without its folder

// The user-interface thread's; a worker gets a copy.
inline Path g_szDiagPath;   // the chosen version's folder
inline Path g_szCarTypeKey; // the name of the chosen brand's folder

void SetProgramPaths(const Path& programFile);

Path ProgramPath(const Path& relative);
Path GetConfigFolder(); // ends in a separator
Path GetProfilePath();

constexpr std::string_view kSettings = "Settings";

// Config.ini through the system's profile calls. IniFile.h reads the same file by our own grammar.
Profile AppProfile();

// Empty until the online upgrade has read it from the box. Safe from any thread.
std::string GetBoxId();
void SetBoxId(std::string_view identity);
