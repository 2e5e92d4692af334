#include "app/start/UpdateCheck.h"

#include "platform/Worker.h"
#include "res/dialogs/CarType.h"
#include "ui/textwindow/MessageBoxes.h"
#include "upgrade/InstalledVersion.h"
#include "upgrade/server/Queries.h"

UpdateCheckResult CheckPcUpdateThread(CWindow startScreen, const std::stop_token& stop)
{
    if (!SleepUnlessStopped(stop, std::chrono::seconds(3)) || !startScreen.IsWindowVisible())
        return UpdateCheckResult::NothingToOffer;
    const VersionReply reply = DIVeridPcSWUpgQuery(stop);
    if (hr::Failed(reply.result) || reply.newest <= GetInstalledVersion())
        return UpdateCheckResult::NothingToOffer;
    if (!startScreen.IsWindowVisible() || g_bSoftwareUpgradeOpen)
        return UpdateCheckResult::NotOffered;

    const QuitOnStop quit(stop);
    if (MessageBoxText(nullptr, LoadText(IDT_UPDATE_OFFER), LoadText(IDT_MESSAGE_TITLE), BUTTONS_YES_NO) != RESULT_YES)
        return UpdateCheckResult::Declined;

    const auto button = reinterpret_cast<LPARAM>(startScreen.GetDlgItem(IDC_START_SOFTWARE_UPGRADE).Handle());
    if (!startScreen.PostMessage(WM_COMMAND, IDC_START_SOFTWARE_UPGRADE, button))
        startScreen.PostMessage(WM_COMMAND, IDC_START_SOFTWARE_UPGRADE, button);
    return UpdateCheckResult::Accepted;
}
