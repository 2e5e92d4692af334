#include "screens/SavedReports.h"

#include "app/VehicleChoice.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/LocalTime.h"
#include "platform/Unicode.h"
#include "ui/textwindow/MessageBoxes.h"

std::optional<Path> SaveReportFile(std::string_view prefix, std::string_view extension, std::string_view content)
{
    const SYSTEMTIME now = LocalTime();
    const std::string time =
        Format("%.4d%.2d%.2d%.2d%.2d%.2d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
    const Path folder = ProgramPath(L"car\\Save\\" + GetVehicleFamilyFolder());
    const Path path = AddBackslash(folder) + ToWide(prefix) + ToWide(time) + ToWide(extension);
    if (MakeFolders(folder) && WriteWholeFile(path, content))
        return path;

    ShowNoSaveFolder();
    return std::nullopt;
}

void ShowNoSaveFolder()
{
    MessageBoxText(nullptr, "No Save Folder!", LoadText(IDT_MESSAGE_TITLE));
}
