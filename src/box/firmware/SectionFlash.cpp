#include "box/firmware/SectionFlash.h"

#include "box/commands/BoxCommands.h"

using namespace std::chrono_literals;

namespace {

constexpr int kSelectTries = 10;
constexpr Milliseconds kSwitchTime = 5s;
constexpr std::uint8_t kNoFault = 0x00;
constexpr std::uint8_t kErased = 0xFF;

constexpr box::Command kFaultCodes{
    BOX_CMD_FAULT_CODES, {.tries = 10, .before = 100ms, .after = 150ms, .replySize = 9}, kReplyData, kNoFault};
constexpr box::Command kPageCount{BOX_CMD_PAGE_COUNT, {.tries = 10, .before = 100ms, .after = 50ms, .replySize = 8}};
constexpr box::Command kStart{
    BOX_CMD_START_ADDRESS, {.tries = 10, .before = 50ms, .after = 50ms, .replySize = 8, .ifUnsent = IfUnsent::GiveUp}};
constexpr box::Command kPage{BOX_CMD_PAGE, {.tries = 20, .after = 100ms, .replySize = 8, .ifUnsent = IfUnsent::GiveUp}};
constexpr box::Command kEnd{BOX_CMD_END, {.tries = 10, .before = 100ms, .after = 50ms, .replySize = 8}};
constexpr box::Command kLeave = box::LeaveArea(3);

FlashResult WriteSelectedArea(BoxLink& link, const std::vector<ByteVector>& pages, const FlashOptions& options)
{
    if (!box::Run(link, box::kHandshake))
        return FlashResult::NoHandshake;
    link.Pause(50ms);
    if (!box::Run(link, kFaultCodes))
        return FlashResult::HardwareFault;
    link.Pause(50ms);

    const std::uint8_t pageCount[] = {static_cast<std::uint8_t>(pages.size()), 0x00};
    if (!box::Run(link, kPageCount, pageCount))
        return FlashResult::PageCountRefused;
    if (!box::Run(link, kStart, kStartAddress))
        return FlashResult::StartAddressRefused;

    options.report(FlashEvent::FirstPageDue);
    for (const ByteVector& page : pages) {
        if (!box::Run(link, kPage, page))
            return FlashResult::PageRefused;
        options.report(FlashEvent::PageWritten);
    }

    if (!box::Run(link, kEnd))
        return FlashResult::EndRefused;
    return box::Run(link, kLeave) ? FlashResult::Written : FlashResult::ResetRefused;
}

} // namespace

FlashResult FlashSection(BoxLink& link, int section, Bytes content, const FlashOptions& options)
{
    if (content.size() > kMaxSectionSize)
        return FlashResult::TooLarge;

    if (!box::SelectArea(link, kSectionAreas[section - 1], kSelectTries, options.afterSelect))
        options.report(FlashEvent::SelectUnanswered);
    link.Close();
    options.report(FlashEvent::Switching);
    link.Pause(kSwitchTime);
    options.report(FlashEvent::Switched);

    const FlashResult result = WriteSelectedArea(link, SplitIntoPages(content, kSectionPageSize, kErased), options);
    link.Close();
    return result;
}
