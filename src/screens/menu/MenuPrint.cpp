// The printout of a menu's list.
#include "app/main/VelmiraDlg.h"
#include "records/reports/ListPrintout.h"
#include "records/reports/ReportSources.h"
#include "screens/menu/ItemMenu.h"
#include "ui/controls/StreamListCtrl.h"

// Prints the rows that the list holds at the moment, with the page title as the only heading. The
// two column fractions add up to one.
void CItemMenu::PrintMenu() const
{
    StartListPrintout({.fractions = {1.f / 12, 11.f / 12},
                       .list = {.captions = {m_szTitle}, .rows = CopyList(*m_pList).rows},
                       .introduction = IntroductionWithForm(),
                       .pageNumbers = PageNumbers::Spaced},
                      *m_pOwner);
}
