#include "screens/PageHelp.h"

#include "app/HelpLinks.h"
#include "app/main/VelmiraDlg.h"
#include "foundation/library/TextLookup.h"
#include "foundation/paths/ProgramPaths.h"
#include "records/dtc/DtcLibrary.h"
#include "res/TextIds.h"

void ShowHelpMovie(CVelmiraDlg& window, const std::string& name, int frame, FlashOwner owner)
{
    const Path movie = name.empty() ? Path() : FindLibraryMovie(DtcLibraryFolderOfVersion(g_szDiagPath), name);
    if (!window.ShowFlashCopy(movie, frame, owner))
        window.ShowFlash({}, false, frame, FLASH_ANY_OWNER);
}

void ShowPageHelp(CVelmiraDlg& window, TextId helpText)
{
    OpenVehicleHelp();
    if (const std::string text = LoadText(helpText, g_szSystemhLib.Get()); !text.empty())
        window.ShowInformation(LoadText(IDT_INFORMATION_TITLE), text);
}
