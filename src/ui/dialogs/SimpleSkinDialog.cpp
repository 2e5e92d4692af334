#include "ui/dialogs/SimpleSkinDialog.h"

bool CSimpleSkinDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    return true;
}

HBRUSH CSimpleSkinDialog::OnCtlColor(CDC& dc, CWindow control, UINT message)
{
    CDialog::OnCtlColor(dc, control, message);
    if (message == WM_CTLCOLORSTATIC)
        dc.SetBkMode(TRANSPARENT);
    return m_controlBrush.Get();
}
