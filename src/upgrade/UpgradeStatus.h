// What the upgrade dialog's status line says. While a step runs the line names it; when the step fails, the failure
// word and the reason follow on the same line. The dialog's layout holds the longest of these in every language.
#pragma once

#include "res/TextIds.h"
#include "upgrade/server/Replies.h"

#include <string>
#include <string_view>
#include <utility>

enum class UpgradeStep
{
    ReadingBox,
    Connecting, // and asking the server
    Downloading,
};

inline constexpr UpgradeStep kUpgradeSteps[] = {UpgradeStep::ReadingBox, UpgradeStep::Connecting,
                                                UpgradeStep::Downloading};

// The failures that have a reason of their own; any other is told as a bad reply.
inline constexpr std::pair<HResult, std::uint32_t> kFailureReasons[] = {
    {hr::InvalidData, IDT_ERROR_NOT_ACCEPTED},    {hr::ReadFault, IDT_ERROR_BOX_UNREADABLE},
    {hr::InvalidArg, IDT_ERROR_REFUSED},          {hr::NoMoreItems, IDT_ERROR_NOTHING_NEWER},
    {hr::NetworkUnreachable, IDT_ERROR_TRANSFER}, {hr::NotAuthenticated, IDT_ERROR_LOGIN},
    {hr::NoNetwork, IDT_ERROR_NO_NETWORK},
};

std::string StepStatus(UpgradeStep step);

// The reason of a failure in parentheses; empty for a success.
std::string HResultText(HResult result);
// The reason when the server names a download address that is not a web address.
std::string BadAddressReason();

// The line after a failure: what the line said when it happened (perhaps nothing), the failure word and the reason.
std::string FailureStatus(std::string_view shown, std::string_view reason = {});

// The lines that name the upgrade by its title instead of a step: the end of the program upgrade's own run, and an
// update of the fetched files from its start to its end.
enum class TitleLine
{
    RunDone,
    RunFailed,
    Updating,
    UpdateDone,
    UpdateFailed,
};

inline constexpr TitleLine kTitleLines[] = {TitleLine::RunDone, TitleLine::RunFailed, TitleLine::Updating,
                                            TitleLine::UpdateDone, TitleLine::UpdateFailed};

std::string TitleStatus(std::string_view title, TitleLine line);

// While files come: the files or bytes fetched so far of the whole.
std::string DownloadStatus(std::uint32_t progress, std::uint32_t maximum);

// The lines that are a text alone.
inline constexpr std::uint32_t kPlainStatuses[] = {IDT_NOTHING_NEWER, IDT_NOTHING_DOWNLOADED, IDT_CANCELLING};
