#include "app/VehicleChoice.h"

#include "app/start/DlgCarType.h"
#include "foundation/language/Language.h"
#include "foundation/library/DiagnoseFiles.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/paths/SafeName.h"
#include "platform/Unicode.h"

namespace {

constexpr std::string_view kNoCarType = "0000";

} // namespace

bool SelectVehicle(bool restore)
{
    CDlgCarType startScreen(nullptr, restore ? CDlgCarType::Mode::Restore : CDlgCarType::Mode::Fresh);
    if (startScreen.DoModal() != IDOK || !startScreen.IsPathChosen())
        return false;
    g_szDiagPath = startScreen.GetDiagPath();
    g_szCarTypeKey = startScreen.GetSelectedBrandFolder();
    return true;
}

Path GetVehicleFamilyFolder()
{
    const Path version = StripBackslash(g_szDiagPath);
    const std::size_t end = version.rfind(L'\\');
    const std::size_t start = end == 0 || end == Path::npos ? Path::npos : version.rfind(L'\\', end - 1);
    return start == Path::npos ? Path() : version.substr(start + 1, end - start - 1);
}

bool IsVDiagFamily()
{
    return EqualsNoCase(GetVehicleFamilyFolder(), L"VDIAG");
}

void ApplyLanguageToDiagFolder(const Path& folder)
{
    SetDiagnoseFiles(folder, GetCurLanguage());
}

void ForgetCarType()
{
    AppProfile().SetString(kSettings, "CarType", kNoCarType);
}

Path GetCarTypeLogoPath()
{
    const std::string type = TrimText(AppProfile().GetString(kSettings, "CarType"));
    if (type == kNoCarType || !IsSafeFileName(type))
        return {};
    return AddBackslash(ProgramPath(L"Car\\Motor\\DTCLIB\\" + g_szCarTypeKey)) + L"0001-" + ToWide(type) + L".bmp";
}
