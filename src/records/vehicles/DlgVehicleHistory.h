// The current vehicle's last stored test, which can be printed from here. It changes no file.
#pragma once

#include "platform/ListControls.h"
#include "records/vehicles/VehicleForm.h"

#include <array>

class CDlgVehicleHistory : public CVehicleForm
{
public:
    explicit CDlgVehicleHistory(const CWindow* parent = nullptr);

    bool OnCmdMsg(Command& command) override;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;

private:
    void SetCaptions();
    void FillVehicleInfo();
    void FillLastTest();
    bool HasRows() const;
    void OnPrint();

    // What is shown is what is printed, whatever another thread makes current or stores meanwhile.
    const std::string m_strVin;
    std::string m_strSection;

    std::array<CLabelStatic, 6> m_labels;
    CListCtrl m_listTestDtc, m_listTestDs;
    CButtonEx m_btnPrint;
};
