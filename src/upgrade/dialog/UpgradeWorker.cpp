#include "upgrade/dialog/UpgradeWorker.h"

#include "box/BoxServices.h"
#include "foundation/library/TextLookup.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Download.h"
#include "res/TextIds.h"
#include "upgrade/packages/SoftwareUpgrade.h"
#include "upgrade/UpgradeMessages.h"
#include "upgrade/UpgradeStatus.h"

namespace {

UpgradeOutcome UpgradeProgram(Socket& socket, const UpgradeOrder& order, const std::stop_token& stop)
{
    const std::string title = LoadText(IDT_PROGRAM_UPGRADE);
    const HResult result = QuerySoftwareUpgrade(socket, order.login, order.window, stop);
    if (result == kUpgradeInstalled)
        return {TitleStatus(title, TitleLine::RunDone), IDT_UPGRADE_NEEDS_RESTART};
    if (result == kUpgradeIncomplete)
        return {TitleStatus(title, TitleLine::RunFailed)};
    return {.status = HResultText(result), .failsShownStep = true}; // the query or the download of the file list
}

UpgradeOutcome OutcomeOfQuery(const QueryReply& reply)
{
    if (hr::Failed(reply.result))
        return {FailureStatus(StepStatus(UpgradeStep::Connecting), HResultText(reply.result))};
    if (!IsWebUrl(reply.text))
        return {FailureStatus(StepStatus(UpgradeStep::Downloading), BadAddressReason())};
    return {.status = StepStatus(UpgradeStep::Downloading), .url = reply.text};
}

} // namespace

UpgradeOutcome UpgradeWorker(UpgradeOrder order, const std::stop_token& stop)
{
    const std::string reading = StepStatus(UpgradeStep::ReadingBox);
    order.window.SendMessage(WM_UPG_STATUS, 0, reading.c_str());
    const std::optional<std::string> identity = GetHardWareID(stop);
    if (!identity)
        return {FailureStatus(reading, HResultText(hr::ReadFault)), IDT_BOX_PORT_FAILED};
    order.login.identity = *identity;
    SetBoxId(*identity);
    order.window.SendMessage(WM_UPG_BOX_IDENTIFIED);

    order.window.SendMessage(WM_UPG_STATUS, 0, StepStatus(UpgradeStep::Connecting).c_str());
    Socket socket;
    if (hr::Failed(ConnectUpgradeServer(socket, stop)))
        return {FailureStatus({}, HResultText(hr::NoNetwork))};

    if (order.mode == UpgradeMode::Firmware) {
        order.window.SendMessage(WM_UPG_IDLE);
        return OutcomeOfQuery(QueryBoxFirmwareUpgrade(socket, order.login));
    }
    return order.listRoute ? OutcomeOfQuery(QuerySoftwareUpgradeAlt(socket, order.login))
                           : UpgradeProgram(socket, order, stop);
}
