#include "app/dialogs/DlgComSetting.h"

#include "box/BoxServices.h"
#include "foundation/ini/IniFile.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Text.h"
#include "res/dialogs/Setting.h"

CDlgComSetting::CDlgComSetting(const CWindow* parent) : CDialog(IDD_COM_SETTING, parent) {}

void CDlgComSetting::DoDataExchange()
{
    m_ports.SubclassDlgItem(IDC_COM_SETTING_PORT, *this);
    m_btnOk.SubclassDlgItem(IDOK, *this);
    m_btnCancel.SubclassDlgItem(IDCANCEL, *this);
}

bool CDlgComSetting::OnInitDialog()
{
    constexpr int kLastPort = 6;
    CDialog::OnInitDialog();
    SetWindowText(L"参数设置");
    m_btnOk.SetBitmaps(kPushButton, DrawMode::Stretch);
    m_btnCancel.SetBitmaps(kPushButton, DrawMode::Stretch);

    const int configured = IniGetInt(kSettings, kComPortKey, 1, GetProfilePath());
    for (int port = 1; port <= kLastPort; ++port) {
        m_ports.AddString(Format("COM%d", port));
        if (port == configured)
            m_ports.SetCurSel(port - 1);
    }
    return true;
}

void CDlgComSetting::OnOK()
{
    // A port beyond the list leaves no row selected, and stays as it is.
    if (m_ports.GetCurSel() >= 0)
        IniSetInt(kSettings, kComPortKey, m_ports.GetCurSel() + 1, GetProfilePath());
    CDialog::OnOK();
}
