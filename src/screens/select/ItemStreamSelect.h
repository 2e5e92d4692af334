// The page on which the user checks the items of the next data-stream page.
#pragma once

#include "screens/ItemBase.h"

class CItemStreamSelect : public CItemBase
{
public:
    using CItemBase::CItemBase;

    void EnterPage() override;
    void FillFromRequest() override;

private:
    void OnButton1() override; // cancel
    void OnButton2() override; // check or clear all
    void OnButton3() override; // OK

    void LoadItems();
    void ShowChecks();
    void ReadChecks();
    void SendSelection(Bytes reply);

    // An answer takes the list's check boxes away, and the page can still be answered again.
    std::vector<bool> m_checked;
    bool m_bAllChecked = false; // kept from page to page
};
