/*
 * Shows, advances and removes a single notice with a Flash animation. ShowWaitBox puts it up,
 * StepWaitBox is called again and again during the reset, and CloseWaitBox takes it down; the last
 * two do nothing harmful when no notice is up.
 */
#include "app/main/WaitBox.h"

#include "app/main/VelmiraDlg.h"
#include "foundation/library/TextLookup.h"
#include "res/TextIds.h"
#include "ui/textwindow/DlgShowTextInfo.h"

#include <algorithm>

namespace {

constexpr int kFramesPerStep = 5;
constexpr int kFewestFrames = 25;

WindowPtr<CDlgShowTextInfo> g_pWaitBox;

} // namespace

void ShowWaitBox()
{
    if (g_pWaitBox)
        return;
    PlaySoundFromLib(IDT_BOX_RESETTING);
    g_pWaitBox = MakeWindow<CDlgShowTextInfo>(GetMainDialog());
    g_pWaitBox->Create();
    g_pWaitBox->SetText(LoadText(IDT_BOX_RESETTING), LoadText(IDT_MESSAGE_TITLE), MakeBusyTextStyle(false));
    g_pWaitBox->RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN);
    g_pWaitBox->FlashGotoFrame(1, true);
}

void StepWaitBox()
{
    if (!g_pWaitBox)
        return;
    const int frame = std::max(g_pWaitBox->GetFlashFrame(), 1);
    const int total = std::max(g_pWaitBox->GetFlashTotalFrames(), kFewestFrames);
    // Wraps round at the end: of 30 frames, 28 is followed by (28 + 5) % 30 = 3. A movie that
    // reports no frames counts as 25.
    g_pWaitBox->FlashGotoFrame((frame + kFramesPerStep) % total, true);
    g_pWaitBox->RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CloseWaitBox()
{
    if (g_pWaitBox)
        g_pWaitBox->FlashGotoFrame(g_pWaitBox->GetFlashTotalFrames(), true);
    g_pWaitBox.reset();
}
