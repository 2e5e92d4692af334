#include "app/dialogs/DlgSetting.h"

#include "box/BoxServices.h"
#include "foundation/ini/IniFile.h"
#include "foundation/library/LanguageLibraries.h"
#include "foundation/library/TextLookup.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Text.h"
#include "res/dialogs/Setting.h"
#include "res/TextIds.h"

#include <algorithm>

namespace {

constexpr int kLastPort = 30;
constexpr int kFirstSearchedPort = 2;

} // namespace

std::vector<int> GetLanguageIdList(const Path& folder)
{
    std::vector<int> ids = GetLanguageList();
    std::ranges::sort(ids);
    std::erase_if(ids, [&](int id) { return !CheckULID(id, folder); });
    return ids;
}

CDlgSetting::CDlgSetting(const CWindow* parent) : CBaseDialog(IDD_SETTING, parent)
{
    SetBackground(L"settingbg", IDB_SETTING_BACKGROUND);
}

void CDlgSetting::DoDataExchange()
{
    m_btnTitle1.SubclassDlgItem(IDC_TITLE_CLOSE, *this);
    m_stPort.SubclassDlgItem(IDC_SETTING_PORT_LABEL, *this);
    m_btnSearch.SubclassDlgItem(IDC_SETTING_SEARCH, *this);
    m_ports.SubclassDlgItem(IDC_SETTING_PORT, *this);
    m_stLanguage.SubclassDlgItem(IDC_SETTING_LANGUAGE_LABEL, *this);
    m_languages.SubclassDlgItem(IDC_SETTING_LANGUAGE, *this);
    m_btnOk.SubclassDlgItem(IDOK, *this);
    m_btnCancel.SubclassDlgItem(IDCANCEL, *this);
}

bool CDlgSetting::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CDlgSetting> kRoutes[] = {
        {IDC_SETTING_SEARCH, BN_CLICKED, &CDlgSetting::OnAutoSelectCom},
    };
    return RouteCommand(*this, kRoutes, command) || CBaseDialog::OnCmdMsg(command);
}

bool CDlgSetting::OnInitDialog()
{
    CBaseDialog::OnInitDialog();
    m_fontLabels = CFont::Variant(GetFont(), -16, FW_NORMAL);
    m_fontButtons = CFont::Variant(GetFont(), -16, FW_HEAVY);
    m_stPort.SetFont(m_fontLabels.Get());
    m_stLanguage.SetFont(m_fontLabels.Get());
    for (CButtonEx* const button : {&m_btnOk, &m_btnCancel, &m_btnSearch}) {
        button->SetFont(m_fontButtons.Get());
        button->SetBitmaps(kPushButton, DrawMode::Stretch);
    }
    m_btnTitle1.SetBitmaps(kCloseButton, DrawMode::OwnSize);
    if (!LibFileExists(g_szSkinLib.Get()))
        return true;

    SetWindowText(LoadText(IDT_SETTING_TITLE));
    m_stPort.SetWindowText(LoadText(IDT_SETTING_PORT));
    m_stLanguage.SetWindowText(LoadText(IDT_SETTING_LANGUAGE));
    m_btnSearch.SetText(LoadText(IDT_SETTING_SEARCH));
    m_btnSearch.SetTooltipText(m_btnSearch.GetWindowText());
    m_btnOk.SetText(LoadText(IDT_OK));
    m_btnCancel.SetText(LoadText(IDT_BACK));
    FillLists();
    return true;
}

void CDlgSetting::FillLists()
{
    for (int port = 1; port <= kLastPort; ++port)
        m_ports.AddString(Format("Com%d", port));
    const int port = IniGetInt(kSettings, kComPortKey, 1, GetProfilePath());
    m_ports.SetCurSel(port >= 1 && port <= kLastPort ? port - 1 : 0);

    m_arrLanguageIds = GetLanguageIdList(GetConfigFolder());
    for (const int id : m_arrLanguageIds) {
        const int row = m_languages.AddString(LoadText(GetLangTextId(id)));
        if (row == 0 || id == GetCurLanguage())
            m_languages.SetCurSel(row);
    }
}

void CDlgSetting::OnOK()
{
    // Enter comes here whichever skinned button has the focus.
    if (GetFocus() == m_btnCancel.Handle() || m_ports.GetCurSel() < 0 || m_languages.GetCurSel() < 0) {
        OnCancel();
        return;
    }
    IniSetInt(kSettings, kComPortKey, m_ports.GetCurSel() + 1, GetProfilePath());
    m_nLanguage = m_arrLanguageIds[m_languages.GetCurSel()];
    CBaseDialog::OnOK();
}

void CDlgSetting::OnAutoSelectCom()
{
    const auto enableButtons = [this](bool enable) {
        for (const CButtonEx* button : {&m_btnSearch, &m_btnOk, &m_btnCancel}) {
            button->EnableWindow(enable);
            button->UpdateWindow();
        }
    };
    const CWaitCursor waiting;
    enableButtons(false);
    const int port = SearchBoxComPort(kFirstSearchedPort, kLastPort, kBoxBaudRate).value_or(1);
    IniSetInt(kSettings, kComPortKey, port, GetProfilePath());
    m_ports.SetCurSel(port - 1);
    enableButtons(true);
    m_ports.SetFocus();
}
