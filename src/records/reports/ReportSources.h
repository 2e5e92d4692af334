// Taking the copies that a report is made of. For the thread that owns the lists and the document.
#pragma once

#include "records/reports/ReportData.h"

class CListCtrl;

ReportListCopy CopyList(const CListCtrl& list);
ReportLabels LoadReportLabels();
TestHeader DescribeLiveTest(); // this device, the system being diagnosed and the time

// The job takes the vehicle's data from the database; none for a VIN that is not listed.
void SetJobVehicle(ReportPrintJob& job, const std::string& vin);

ReportPrintJob MakeLivePrintJob(const CListCtrl& stream, const CListCtrl& codes, const std::string& vin);
ReportPrintJob MakeRecordPrintJob(const CListCtrl& stream, const CListCtrl& codes, const std::string& vin,
                                  std::string_view section);
// Without a vehicle, and with these header lines as they are.
ReportPrintJob MakePrintJob(const CListCtrl& stream, const CListCtrl& codes, const TestHeader& lines);
