#include "ui/textwindow/TextInfoStyle.h"

#include "res/TextIds.h"

#include <iterator>

namespace {

constexpr TextInfoButton kOk[] = {{IDT_OK, RESULT_OK}};
constexpr TextInfoButton kOkCancel[] = {{IDT_OK, RESULT_OK}, {IDT_CANCEL, RESULT_CANCEL}};
constexpr TextInfoButton kYesNo[] = {{IDT_YES, RESULT_YES}, {IDT_NO, RESULT_NO}};
constexpr TextInfoButton kRetryCancel[] = {{IDT_RETRY, RESULT_RETRY}, {IDT_CANCEL, RESULT_CANCEL}};
constexpr TextInfoButton kAcknowledge[] = {{IDT_OK, RESULT_ACKNOWLEDGED}};

constexpr TextInfoButtonSet kButtonSets[] = {{}, kOk, kOkCancel, kYesNo, kRetryCancel, {}, kAcknowledge, kOk};

} // namespace

TextInfoButtonSet GetTextInfoButtonSet(int set)
{
    return set >= 0 && set < std::ssize(kButtonSets) ? kButtonSets[set] : TextInfoButtonSet();
}
