#include "upgrade/UpgradeStatus.h"

#include "foundation/library/TextLookup.h"

#include <algorithm>

std::string StepStatus(UpgradeStep step)
{
    constexpr std::uint32_t kTexts[] = {IDT_READING_BOX, IDT_CONNECTING, IDT_DOWNLOADING}; // in the order of the steps
    static_assert(std::size(kTexts) == std::size(kUpgradeSteps));
    return LoadText(kTexts[static_cast<std::size_t>(step)]);
}

std::string HResultText(HResult result)
{
    if (!hr::Failed(result))
        return {};
    const auto reason = std::ranges::find(kFailureReasons, result, &std::pair<HResult, std::uint32_t>::first);
    return "(" + LoadText(reason == std::end(kFailureReasons) ? IDT_ERROR_OTHER : reason->second) + ")";
}

std::string BadAddressReason()
{
    return ", " + LoadText(IDT_BAD_DOWNLOAD_ADDRESS);
}

std::string FailureStatus(std::string_view shown, std::string_view reason)
{
    return std::string(shown) + LoadText(IDT_FAILED) + std::string(reason);
}
