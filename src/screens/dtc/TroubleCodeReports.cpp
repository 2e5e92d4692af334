// The trouble-code page: its sheet and its printout.
#include "app/main/VelmiraDlg.h"
#include "foundation/library/TextLookup.h"
#include "records/reports/ListPrintout.h"
#include "records/reports/ReportSources.h"
#include "records/reports/ReportText.h"
#include "res/TextIds.h"
#include "screens/dtc/ItemDtc.h"
#include "screens/SavedReports.h"
#include "ui/controls/StreamListCtrl.h"

namespace {

// With headings of its own: as the strip of a data-stream page, the list may have none.
ReportListCopy CopyCodes(const CListCtrl& list)
{
    return {.captions = {LoadText(IDT_COLUMN_CODE), LoadText(IDT_COLUMN_DESCRIPTION), LoadText(IDT_COLUMN_STATUS)},
            .rows = CopyList(list).rows};
}

} // namespace

void CItemDtc::SaveTroubleCodeSheet() const
{
    SaveReportFile("TCode_", ".xls", FormatDtcSheet(CopyCodes(*m_pList)));
}

std::string CItemDtc::WriteDtcTable(std::size_t codeWidth, std::size_t descriptionWidth) const
{
    return FormatDtcTable(LoadText(IDT_TROUBLE_CODE_TITLE), CopyCodes(*m_pList), codeWidth, descriptionWidth);
}

void CItemDtc::PrintDtcList() const
{
    StartListPrintout(
        {.fractions = m_bHasStatus ? std::vector{.125f, .25f, .5f, .25f} : std::vector{.125f, .25f, .625f},
         .list = CopyCodes(*m_pList),
         .introduction = IntroductionWithForm()},
        *m_pOwner);
}
