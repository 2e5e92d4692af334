// The printed test report: the device and the tested system, the vehicle, the trouble codes and the data stream.
#pragma once

#include "records/reports/ReportSources.h"

class CReportPrinter;

class CWindow;

void StartTestReport(ReportPrintJob job, const CWindow& asker);

// Asks for the vehicle when none is current, then for the printer. False unless the whole report was printed.
bool PrintReportThread(ReportPrintJob job, const CWindow& asker);
bool PrintTestReport(CReportPrinter& printer, const ReportPrintJob& job);
