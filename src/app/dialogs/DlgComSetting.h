// A small dialog that only chooses the serial port.
#pragma once

#include "platform/Dialog.h"
#include "platform/ListControls.h"
#include "ui/controls/ButtonEx.h"

class CDlgComSetting : public CDialog
{
public:
    explicit CDlgComSetting(const CWindow* parent = nullptr);

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CComboBox m_ports;
    CButtonEx m_btnOk;
    CButtonEx m_btnCancel;
};
