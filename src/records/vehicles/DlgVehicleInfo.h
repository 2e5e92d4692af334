// Where the user names the vehicle under test. A known VIN shows its owner's data for correction; a new one is
// confirmed, filled in and added. Either way it becomes the current VIN.
#pragma once

#include "records/vehicles/VehicleDatabase.h"
#include "records/vehicles/VehicleForm.h"

class CDlgVehicleInfo : public CVehicleForm
{
public:
    static constexpr int kCloseWhenUnchanged = 2; // OK on a known vehicle without corrections ends the dialog

    // In current-VIN mode the dialog only shows the current vehicle.
    explicit CDlgVehicleInfo(bool currentVinMode, const CWindow* parent = nullptr);

    void SetOptions(int options) { m_nOptions = options; }

    bool OnCmdMsg(Command& command) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    struct Field
    {
        CLabelStatic label;
        CEdit edit;
    };

    void OnNewVehicle(const std::string& vin);
    void OnListedVehicle(const std::string& vin, const VehicleData& stored);
    void OnPrevResults();

    VehicleData ReadFields() const;
    void LoadFields(const VehicleData& data);
    void LockVin();
    bool IsEditing() const;
    void SetEditing(bool editing);

    const CVehicleDatabase m_database;
    const bool m_bCurrentVinMode;
    int m_nOptions = 0;

    Field m_vin;
    std::array<Field, VEHICLE_FIELD_COUNT> m_fields;
    CLabelStatic m_stRequired;
    CButtonEx m_btnPrevResults;
};

// Asks for the vehicle unless one is current already. False when the user backs out.
bool EnsureCurrentVin();
