// The record slots as a page of the main window.
#pragma once

#include "screens/ItemBase.h"

class CItemRunRecord : public CItemBase
{
public:
    using CItemBase::CItemBase;

    void EnterPage() override;
    void FillFromRequest() override; // lists the slots; no request is read

    bool m_bPlayMode = false;
    int m_nSelRow = -1;

private:
    void OnButton1() override; // delete the chosen record
    void OnButton2() override; // choose the slot to record into
};
