// The UI texts that name the fields of a vehicle and of a test, in the dialogs and the reports alike.
#pragma once

#include "foundation/library/TextLibrary.h"
#include "records/vehicles/VehicleData.h"
#include "res/TextIds.h"

// Without a colon.
constexpr TextId kVehicleLabels[VEHICLE_FIELD_COUNT] = {
    IDT_VEHICLE_OWNER,     IDT_VEHICLE_MAKE,      IDT_VEHICLE_MODEL,     IDT_VEHICLE_ADDRESS,
    IDT_VEHICLE_TELEPHONE, IDT_VEHICLE_INSURANCE, IDT_VEHICLE_INSPECTION};

// With one.
constexpr TextId kTestLabels[TEST_FIELD_COUNT] = {IDT_TEST_DEVICE, IDT_TEST_DEVICE_VERSION, IDT_TEST_VEHICLE,
                                                  IDT_TEST_SERIAL, IDT_TEST_SYSTEM,         IDT_TEST_DATE};
