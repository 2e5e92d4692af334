// Telling the box which make of vehicle it is about to talk to.
#pragma once

#include "box/download/DownloadLink.h"

// What the box needs to know of a vehicle family.
struct VehicleFamily
{
    std::uint8_t make = 0x03;
    std::uint8_t program = 0x0A; // the selection for a program download
    Milliseconds beforeSelect{};
};

// By the name of the family's folder, in upper or lower case.
VehicleFamily FindVehicleFamily(std::string_view folderName);

enum class SelectResult
{
    Selected,
    Refused,
    Unsent,
    Abandoned, // by the user, or for want of a port
};

// A box that acknowledges resets but never the selection is asked again until the link is stopped.
SelectResult SelectMake(DownloadLink& link, const VehicleFamily& family);
