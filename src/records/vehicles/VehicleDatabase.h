// The customers' vehicles, in "Car\User\Vehicles.dat": the section [Base] lists the VINs, and each VIN has a section
// with its owner's data. Every operation reads the file once, and a change is written whole or not at all.
#pragma once

#include "platform/File.h"
#include "records/vehicles/VehicleData.h"

Path GetVehicleDatabasePath();

class CVehicleDatabase
{
public:
    explicit CVehicleDatabase(Path file = GetVehicleDatabasePath()) : m_strFile(std::move(file)) {}

    int GetVehicleNum() const;
    bool HasVehicleAt(int index) const;
    bool FindVehicle(std::string_view vin) const; // in any case
    std::optional<VehicleData> GetVehicle(std::string_view vin) const;

    bool AddVehicle(std::string_view vin, const VehicleData& data) const; // the caller has looked it up first
    bool UpdateVehicle(std::string_view vin, const VehicleData& data, unsigned mask) const;
    bool SetVehicle(std::string_view vin, const VehicleData& data) const; // whichever of the two applies

private:
    Path m_strFile;
};
