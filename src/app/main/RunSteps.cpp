/*
 * Binds the steps of a diagnosis to the real box, start screen and process. startProgram and
 * awaitProgramEnd share one process handle, which a successful start replaces and an observed end
 * clears. Both waits go through WaitServingSentMessages, which blocks the caller but lets in
 * messages sent from other threads, while posted ones stay queued.
 */
#include "app/main/RunSteps.h"

#include "app/main/WaitBox.h"
#include "app/VehicleChoice.h"
#include "box/BoxServices.h"
#include "box/DownloadDlg.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Process.h"

#include <memory>

namespace {

// True when the object was signalled in time; without one, a pause.
bool WaitServingSentMessages(HANDLE object, int milliseconds)
{
    const DWORD objects = object ? 1 : 0;
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        const auto left = static_cast<DWORD>(end - now);
        // Without an object the count is 0 and this test cannot hold, so the loop runs for the
        // whole time.
        if (MsgWaitForMultipleObjects(objects, &object, FALSE, left, QS_SENDMESSAGE) < WAIT_OBJECT_0 + objects)
            return true;
        MSG message;
        // Nothing is taken from the queue; the call itself is what delivers the pending sent
        // messages.
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    // A last look, which also makes a wait of 0 milliseconds a plain poll.
    return objects > 0 && WaitForSingleObject(object, 0) == WAIT_OBJECT_0;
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
      selectVehicle(SelectVehicle), pause([](int milliseconds) { WaitServingSentMessages(nullptr, milliseconds); })
{
    // The program is watched only for its end. A start that fails keeps the one before, which may still be closing.
    const auto started = std::make_shared<KernelHandle>();
    // std::function needs a copyable callable, so both lambdas hold the handle through a
    // shared_ptr.
    startProgram = [started](const Path& program) {
        KernelHandle process = StartProgram(program);
        if (!process)
            return false;
        *started = std::move(process);
        return true;
    };
    awaitProgramEnd = [started](int milliseconds) {
        if (*started && WaitServingSentMessages(started->Get(), milliseconds))
            *started = {};
        return !*started;
    };
}
