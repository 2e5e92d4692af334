// What the saver writes in its n-th save: a vehicle, and a test in a file that all the saves share.
#pragma once

#include "records/vehicles/VehicleData.h"

constexpr int kSaveCount = 200;
constexpr char kSharedVin[] = "SHARED";

inline std::string NumberedVin(int number)
{
    return "FRAME" + std::to_string(number);
}

inline VehicleData NumberedVehicle(int number)
{
    VehicleData data;
    data.fill("Field of " + std::to_string(number));
    return data;
}

inline TestRecord NumberedTest(int number)
{
    const std::string text = std::to_string(number);
    return {{text, text, text, text, text, text}, {3, {"P0562", text, "Current"}}, {20, {"Speed", text, "rpm"}}};
}
