// What is kept about a customer's vehicle and its tests.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t kVinLimit = 17;

// A VIN names a file and a section, so it must be fit for both. Short frame numbers and plates are.
bool IsValidVin(std::string_view vin);

enum VehicleField
{
    VEHICLE_OWNER,
    VEHICLE_MAKE,
    VEHICLE_MODEL,
    VEHICLE_ADDRESS,
    VEHICLE_TELEPHONE,
    VEHICLE_INSURANCE_DATE,
    VEHICLE_INSPECTION_DATE,
    VEHICLE_FIELD_COUNT
};

using VehicleData = std::array<std::string, VEHICLE_FIELD_COUNT>;

// In a mask of fields the lowest bit stands for the VIN, which never changes.
constexpr unsigned FieldBit(int field)
{
    return 2u << field;
}

constexpr unsigned kAllVehicleFields = 0xFF;

unsigned DifferingFields(const VehicleData& a, const VehicleData& b); // by more than their case

enum TestField
{
    TEST_DEVICE,
    TEST_DEVICE_VERSION,
    TEST_VEHICLE,
    TEST_SERIAL,
    TEST_SYSTEM,
    TEST_DATE,
    TEST_FIELD_COUNT
};

using TestHeader = std::array<std::string, TEST_FIELD_COUNT>;

// Code, description and status, or name, value and unit.
using TestRow = std::array<std::string, 3>;

struct TestRecord
{
    TestHeader header;
    std::vector<TestRow> troubleCodes;
    std::vector<TestRow> dataStream;

    bool operator==(const TestRecord&) const = default;
};

std::string JoinTestRow(const TestRow& row);
TestRow SplitTestRow(std::string_view stored); // the third text takes any further separators
