// The printout of an active test's values.
#include "app/main/VelmiraDlg.h"
#include "records/reports/ListPrintout.h"
#include "records/reports/ReportSources.h"
#include "screens/activetest/ItemActiveTest.h"
#include "ui/controls/StreamListCtrl.h"

void CItemActiveTest::PrintList() const
{
    const ReportLabels labels = LoadReportLabels();
    ReportLines introduction{TitleLine(kMakerName), TitleLine(labels.title)};
    for (const std::string& label : labels.test)
        introduction.push_back({label});

    StartListPrintout({.fractions = {std::begin(kDataStreamColumns), std::end(kDataStreamColumns)},
                       .list = CopyList(*m_pList),
                       .introduction = introduction,
                       .heading = {}},
                      *m_pOwner);
}
