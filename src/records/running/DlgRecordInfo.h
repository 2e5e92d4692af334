// Asks for what the head of a running text file says about the vehicle.
#pragma once

#include "records/running/RecordDialog.h"
#include "records/running/RunningText.h"

#include <array>

class CDlgRecordInfo : public CRecordDialog
{
public:
    explicit CDlgRecordInfo(const CWindow* parent = nullptr);

    const RunningTextInfo& GetInfo() const { return m_info; } // after OK, as typed

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    RunningTextInfo m_info;
    std::array<CEdit, 4> m_edits;
};
