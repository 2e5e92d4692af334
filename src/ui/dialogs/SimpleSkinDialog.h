// A centred dialog whose controls all stand on one light blue; the derived dialog paints its own background.
#pragma once

#include "platform/Dialog.h"

class CSimpleSkinDialog : public CDialog
{
public:
    using CDialog::CDialog;

protected:
    bool OnInitDialog() override;
    bool OnEraseBkgnd(CDC&) override { return true; }
    HBRUSH OnCtlColor(CDC& dc, CWindow control, UINT message) override;

private:
    CBrush m_controlBrush{RGB(216, 229, 245)};
};
