#include "upgrade/UpgradeStatus.h"

#include "foundation/library/TextLookup.h"
#include "platform/Text.h"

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

std::string TitleStatus(std::string_view title, TitleLine line)
{
    struct Ending
    {
        std::string_view dots;
        std::uint32_t text;
    };
    // In the order of the lines. The run's own end has a blank between its dots, as it always had.
    constexpr Ending kEndings[] = {
        {"... ...", IDT_DONE}, {"... ...", IDT_FAILED}, {".", IDT_PLEASE_WAIT},
        {"......", IDT_DONE},  {"......", IDT_FAILED},
    };
    static_assert(std::size(kEndings) == std::size(kTitleLines));
    const Ending& ending = kEndings[static_cast<std::size_t>(line)];
    return std::string(title) + std::string(ending.dots) + LoadText(ending.text);
}

std::string DownloadStatus(std::uint32_t progress, std::uint32_t maximum)
{
    return Format("  %s ... ...  (%d/%d)", LoadText(IDT_DOWNLOAD_PROGRESS).c_str(), static_cast<int>(progress),
                  static_cast<int>(maximum));
}
