#include "app/VelmiraApp.h"

#include "app/dialogs/DlgSetting.h"
#include "app/main/VelmiraDlg.h"
#include "app/SelfReplacement.h"
#include "app/start/UpdateCheck.h"
#include "app/VehicleChoice.h"
#include "document/VelmiraDoc.h"
#include "foundation/cipher/FileCipher.h"
#include "foundation/language/Language.h"
#include "foundation/library/LanguageLibraries.h"
#include "foundation/Log.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Process.h"
#include "platform/SystemMessageBox.h"
#include "records/reports/PrintThreads.h"

#include <ole2.h>

namespace {

constexpr wchar_t kInstanceMutex[] = L"kavro_instance_mutex1";
constexpr const wchar_t* kWorkingFolders[] = {L"TEMP", L"Running_Record", L"car\\Save", L"car\\User"};

bool PrepareInstallation()
{
    SetProgramPaths(ModulePath());
    for (const wchar_t* folder : kWorkingFolders)
        MakeFolders(ProgramPath(folder));
    LoadKeys(GetProfilePath());
    return LoadLanguageSetting(GetProfilePath(), {});
}

// An installer sets this key to have the settings asked for once.
void RunBootSettings()
{
    constexpr std::string_view kKey = "BootSettingDlg";
    if (AppProfile().GetInt(kSettings, kKey, 0)) {
        CDlgSetting settings;
        if (settings.DoModal() == IDOK)
            SetLanguage(GetProfilePath(), {}, settings.m_nLanguage);
    }
    AppProfile().SetInt(kSettings, kKey, 0);
}

void RunWindows()
{
    CDialog::SetDialogBkColor(kGroundColor, RGB(0, 0, 0));
    RunBootSettings();
    if (SelectVehicle(false))
        CVelmiraDlg().DoModal();
    StopPrintThreads();
    g_updateCheck.Stop();
}

} // namespace

void CVelmiraApp::InitInstance(std::wstring_view commandLine)
{
    const bool handedOver = WaitForStarter(commandLine);
    if (!ClaimOnlyInstance() || HandOverReplacement(ModulePath(), handedOver))
        return;

    OleInitialize(nullptr);
    if (PrepareInstallation())
        RunWindows();
    else
        SystemMessageBox(nullptr, "Default Language Initialization failed!", "VELMIRA error", MB_ICONERROR);
    LogClose();
    OleUninitialize();
}

bool CVelmiraApp::ClaimOnlyInstance()
{
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, kInstanceMutex);
    const bool taken = GetLastError() == ERROR_ALREADY_EXISTS;
    m_instanceMutex.Reset(mutex);
    return !taken;
}

int ShowOkCancelMessage(std::string_view text)
{
    return SystemMessageBox(nullptr, text, text, MB_OKCANCEL);
}
