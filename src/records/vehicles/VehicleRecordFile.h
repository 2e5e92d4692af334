// The stored tests of one vehicle, in "Car\User\<VIN>.dat": the section [base] counts them, and each has a section
// [REC<n>]. Every operation reads the file once, and a test is written whole or not at all.
#pragma once

#include "platform/File.h"
#include "records/vehicles/VehicleData.h"

Path GetVehicleRecordPath(std::string_view vin); // empty for a VIN that is not valid

class CVehicleRecordFile
{
public:
    explicit CVehicleRecordFile(Path file) : m_strFile(std::move(file)) {}

    static std::string GetRecordSection(int index);
    int GetRecordNum() const;
    std::string GetLastRecordSection() const; // empty without a test

    // What is missing reads as empty, and blank rows are left out.
    TestRecord GetTestRecord(std::string_view section) const;
    TestRecord GetLastTestRecord() const;

    std::optional<std::string> AddTestRecord(const TestRecord& test) const; // its section
    bool AddRecordDtc(std::string_view section, const TestRow& row) const;
    bool AddRecordDs(std::string_view section, const TestRow& row) const;

private:
    Path m_strFile;
};

bool SaveTestRecord(std::string_view vin, const TestRecord& test);
