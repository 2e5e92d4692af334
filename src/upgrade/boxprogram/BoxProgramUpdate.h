// One update of the box's own program: which files are written, in which order, and what the log says of it.
#pragma once

#include "upgrade/boxprogram/IapLoader.h"

struct BoxProgramFiles
{
    unsigned parts = 0; // IapGroup bits
    Path folder;        // without one, that of the main program, else "TEXT.BIN" beside Kavro
    Path mainProgram;   // in place of the folder's "MCU.BIN"
    std::string startAddress;
};

// A main program that fails ends the run; after any other file that fails, the next one follows. A stop request
// ends it between two files.
void RunBoxUpgrade(IapLoader& loader, const BoxProgramFiles& files);
