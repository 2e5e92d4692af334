// The printout of a page's list as one numbered table. The pages differ only in what they put in here.
#pragma once

#include "records/reports/ReportPages.h"

struct ListPrintout
{
    std::vector<float> fractions; // of the number column and of each caption's
    ReportListCopy list;
    ReportLines introduction;              // on the first page, which alone has the column headers
    ReportLines heading = DeviceHeading(); // on every page
    PageNumbers pageNumbers = PageNumbers::Tight;
};

// The device and the system under test, and a form for the vehicle that is filled in by hand.
ReportLines IntroductionWithForm();

void StartListPrintout(ListPrintout printout, const CWindow& asker);
bool PrintListPrintout(CReportPrinter& printer, const ListPrintout& printout); // false unless all was printed
