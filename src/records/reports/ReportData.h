// What a report is made of. It is all copied on the user-interface thread, so a print thread needs no window.
#pragma once

#include "records/vehicles/VehicleData.h"

constexpr char kMakerName[] = "TORVEN";
constexpr char kDeviceName[] = "KAVRO";
constexpr char kDeviceVersion[] = "V22.0";

struct ReportListCopy
{
    std::vector<std::string> captions; // of every column
    std::vector<TestRow> rows;         // their first three columns

    std::string Caption(std::size_t column) const { return column < captions.size() ? captions[column] : ""; }
};

// The UI texts of a test report, in the language of the moment when it was asked for.
struct ReportLabels
{
    std::string title; // without leading blanks
    TestHeader test;   // each with its colon
    std::string vin;
    VehicleData vehicle;
    std::string vehicleSection, troubleCodeSection, dataStreamSection;
    std::string numberColumn;
};

struct ReportPrintJob
{
    ReportListCopy m_streamTable;
    ReportListCopy m_dtcTable;
    std::string m_strVin;
    VehicleData m_vehicle;
    TestHeader m_test;
    ReportLabels m_labels;

    std::string HeaderLine(int field) const { return m_labels.test[field] + m_test[field]; }
};
