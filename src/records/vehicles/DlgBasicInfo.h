// A plain form for a vehicle's first six fields, without a skin or any behaviour of its own.
#pragma once

#include "platform/Dialog.h"
#include "res/dialogs/Vehicle.h"

class CDlgBasicInfo : public CDialog
{
public:
    explicit CDlgBasicInfo(const CWindow* parent = nullptr) : CDialog(IDD_BASIC_INFO, parent) {}
};
