// A stand-in for the movie control, for machines on which none can be installed. It plays nothing; it keeps the
// state that a player would and records its commands (see Record.h).
#pragma once

#include <windows.h>

HRESULT CreateMovieControl(REFIID wanted, void** result);
