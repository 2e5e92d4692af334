#include "app/main/RunSteps.h"

#include "app/main/WaitBox.h"
#include "app/VehicleChoice.h"
#include "box/BoxServices.h"
#include "box/DownloadDlg.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Process.h"

namespace {

void PauseServingSentMessages(int milliseconds)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_SENDMESSAGE);
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

bool SelectMakeInBox()
{
    CDownloadDlg dialog(GetVehicleFamilyFolder());
    dialog.m_programFile = AddBackslash(g_szDiagPath) + L"DOWNLOAD.BIN";
    return dialog.DoModal() == IDOK;
}

} // namespace

RunSteps::RunSteps()
    : selectMake(SelectMakeInBox), resetBox([] { return ResetBox(kAsConfigured, kAsConfigured, StepWaitBox); }),
      selectVehicle(SelectVehicle),
      startProgram([](const Path& program) { return static_cast<bool>(StartProgram(program)); }),
      pause(PauseServingSentMessages)
{}
