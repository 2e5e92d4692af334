#include "app/dialogs/AboutDialog.h"

#include "app/Addresses.h"
#include "res/dialogs/About.h"

CAboutDialog::CAboutDialog() : CDialog(IDD_ABOUT) {}

void CAboutDialog::DoDataExchange()
{
    GetDlgItem(IDC_ABOUT_LINK).SetWindowText(kHomePageUrl);
    m_link.SubclassDlgItem(IDC_ABOUT_LINK, *this);
}
