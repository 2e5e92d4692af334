// The bytes of the reports that are saved as files. Their lines have fixed lengths, counted in bytes.
#pragma once

#include "records/reports/ReportData.h"

// Tab-separated, for a spreadsheet program: the codes and their descriptions.
std::string FormatDtcSheet(const ReportListCopy& codes);

// The same two columns under a title. They are at least 20 and 60 wide, and a line at least 80.
std::string FormatDtcTable(std::string_view title, const ReportListCopy& codes, std::size_t codeWidth,
                           std::size_t descriptionWidth);

// The whole test. "dtcTable" goes in as it is, between the vehicle and the titled data stream.
std::string FormatDataStreamReport(const ReportPrintJob& job, std::string_view dtcTable, std::string_view streamTitle);
