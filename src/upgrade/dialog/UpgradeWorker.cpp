#include "upgrade/dialog/UpgradeWorker.h"

#include "box/BoxServices.h"
#include "foundation/library/TextLookup.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Download.h"
#include "res/TextIds.h"
#include "upgrade/packages/SoftwareUpgrade.h"
#include "upgrade/UpgradeMessages.h"

#include <algorithm>

namespace {

constexpr std::pair<HResult, TextId> kReasons[] = {
    {hr::InvalidData, IDT_ERROR_NOT_ACCEPTED},    {hr::ReadFault, IDT_ERROR_BOX_UNREADABLE},
    {hr::InvalidArg, IDT_ERROR_REFUSED},          {hr::NoMoreItems, IDT_ERROR_NOTHING_NEWER},
    {hr::NetworkUnreachable, IDT_ERROR_TRANSFER}, {hr::NotAuthenticated, IDT_ERROR_LOGIN},
    {hr::NoNetwork, IDT_ERROR_NO_NETWORK},
};

std::string FailureText(HResult result)
{
    return LoadText(IDT_FAILED) + HResultText(result);
}

UpgradeOutcome UpgradeProgram(Socket& socket, const UpgradeOrder& order, const std::stop_token& stop)
{
    const std::string title = LoadText(IDT_PROGRAM_UPGRADE) + "... ...";
    const HResult result = QuerySoftwareUpgrade(socket, order.login, order.window, stop);
    if (result == kUpgradeInstalled)
        return {title + LoadText(IDT_DONE), IDT_UPGRADE_NEEDS_RESTART};
    if (result == kUpgradeIncomplete)
        return {title + LoadText(IDT_FAILED)};
    return {.status = FailureText(result), .continuesStatus = true}; // the query or the download of the file list
}

UpgradeOutcome OutcomeOfQuery(const QueryReply& reply)
{
    if (hr::Failed(reply.result))
        return {LoadText(IDT_CONNECTING) + FailureText(reply.result)};
    if (!IsWebUrl(reply.text))
        return {LoadText(IDT_DOWNLOADING) + LoadText(IDT_FAILED) + ", " + LoadText(IDT_BAD_DOWNLOAD_ADDRESS)};
    return {.status = LoadText(IDT_DOWNLOADING), .url = reply.text};
}

} // namespace

UpgradeOutcome UpgradeWorker(UpgradeOrder order, const std::stop_token& stop)
{
    order.window.SendMessage(WM_UPG_STATUS, 0, LoadText(IDT_READING_BOX).c_str());
    const std::optional<std::string> identity = GetHardWareID(stop);
    if (!identity)
        return {LoadText(IDT_READING_BOX) + FailureText(hr::ReadFault), IDT_BOX_PORT_FAILED};
    order.login.identity = *identity;
    SetBoxId(*identity);
    order.window.SendMessage(WM_UPG_BOX_IDENTIFIED);

    order.window.SendMessage(WM_UPG_STATUS, 0, LoadText(IDT_CONNECTING).c_str());
    Socket socket;
    if (hr::Failed(ConnectUpgradeServer(socket, stop)))
        return {FailureText(hr::NoNetwork)};

    if (order.mode == UpgradeMode::Firmware) {
        order.window.SendMessage(WM_UPG_IDLE);
        return OutcomeOfQuery(QueryBoxFirmwareUpgrade(socket, order.login));
    }
    return order.listRoute ? OutcomeOfQuery(QuerySoftwareUpgradeAlt(socket, order.login))
                           : UpgradeProgram(socket, order, stop);
}

std::string HResultText(HResult result)
{
    if (!hr::Failed(result))
        return {};
    const auto reason = std::ranges::find(kReasons, result, &std::pair<HResult, TextId>::first);
    return "(" + LoadText(reason == std::end(kReasons) ? IDT_ERROR_OTHER : reason->second) + ")";
}
