// The help that the diagnosis pages offer: movies from the trouble-code library, and a text about the page itself.
#pragma once

#include "foundation/library/TextLibrary.h"

class CVelmiraDlg;

// Who has shown the main window's movie pane.
enum FlashOwner : int
{
    FLASH_ANY_OWNER = 0,
    FLASH_TROUBLE_CODE = 2,
    FLASH_DATA_STREAM = 3,
};

// The movie of that name in the library of the vehicle's brand. When it cannot be shown the pane is hidden, so
// that the movie of an earlier click is not taken for it.
void ShowHelpMovie(CVelmiraDlg& window, const std::string& name, int frame, FlashOwner owner);

// Also opens the vehicle's help document, when it has one.
void ShowPageHelp(CVelmiraDlg& window, TextId helpText);
