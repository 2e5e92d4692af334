// The settings dialog: the box's serial port, which it stores itself, and the language, which its caller applies.
#pragma once

#include "platform/ListControls.h"
#include "ui/controls/LabelStatic.h"
#include "ui/dialogs/BaseDialog.h"

// The languages whose UI library opens in the folder, by ascending id.
std::vector<int> GetLanguageIdList(const Path& folder);

class CDlgSetting : public CBaseDialog
{
public:
    explicit CDlgSetting(const CWindow* parent = nullptr);

    bool OnCmdMsg(Command& command) override;

    int m_nLanguage = -1; // after OK, the id of the chosen language

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void FillLists();
    void OnAutoSelectCom();

    std::vector<int> m_arrLanguageIds;
    CFont m_fontLabels;
    CFont m_fontButtons;
    CButtonEx m_btnSearch, m_btnOk, m_btnCancel;
    CLabelStatic m_stPort, m_stLanguage;
    CComboBox m_ports, m_languages;
};
