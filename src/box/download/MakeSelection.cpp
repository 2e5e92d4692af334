#include "box/download/MakeSelection.h"

#include "box/commands/BoxFrames.h"
#include "platform/Text.h"

using namespace std::chrono_literals;

namespace {

constexpr std::pair<std::string_view, VehicleFamily> kFamilies[] = {
    {"BUICK", {.make = 0x01}},
    {"SHTY", {.make = 0x01, .program = 0x08}},
    {"toyota", {.make = 0x02, .program = 0x00}},
    {"Audi", {.make = 0x04, .program = 0x0B}},
    {"Benz", {.make = 0x05, .program = 0x0C}},
    {"BMW", {.make = 0x06, .program = 0x0D}},
    {"EOBD2", {.make = 0x07, .beforeSelect = 3s}},
    {"YQMAZDA", {.make = 0x07, .beforeSelect = 3s}},
};

constexpr int kAttempts = 6;
constexpr std::size_t kReplySize = 9;

bool SaysAlreadySelected(Bytes reply)
{
    return (HasByte(reply, kReplyCode, 0xFF) && HasByte(reply, kReplyData, 0x01)) || HasByte(reply, kReplyCode, 0x87);
}

// Sends the selection once. No result means that the box has been reset and is to be asked again.
std::optional<SelectResult> AskOnce(DownloadLink& link, const VehicleFamily& family, bool& retried)
{
    link.Pause(family.beforeSelect);
    if (link.Send(BuildSelectFrame(SelectKind::Make, family.make)) != Transfer::Done)
        return SelectResult::Unsent;

    for (int failed = 0; failed < kAttempts; ++failed) {
        const Reply reply = link.Receive(kReplySize);
        if (link.IsAbandoned())
            break;
        if (!reply) {
            link.Pause(150ms);
            if (link.ResetBox())
                return std::nullopt;
        } else if (HasByte(reply.bytes, kReplyCode, SelectAnswer(family.make))) {
            return SelectResult::Selected;
        } else if (!retried && SaysAlreadySelected(reply.bytes)) {
            retried = true;
            if (link.ResetBox())
                return std::nullopt;
            break;
        }
    }
    return SelectResult::Refused;
}

} // namespace

VehicleFamily FindVehicleFamily(std::string_view folderName)
{
    for (const auto& [name, family] : kFamilies) {
        if (EqualsNoCase(name, folderName))
            return family;
    }
    return {};
}

SelectResult SelectMake(DownloadLink& link, const VehicleFamily& family)
{
    bool retried = false;
    std::optional<SelectResult> result;
    while (!result)
        result = AskOnce(link, family, retried);
    link.Close();
    return link.IsAbandoned() ? SelectResult::Abandoned : *result;
}
