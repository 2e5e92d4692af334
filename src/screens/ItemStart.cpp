#include "screens/ItemStart.h"

#include "app/dialogs/DlgSetting.h"
#include "app/main/VelmiraDlg.h"
#include "foundation/library/TextLookup.h"
#include "res/TextIds.h"

CItemStart::CItemStart(const ItemControlSet& controls) : CItemBase(controls)
{
    m_bListVisible = false;
}

void CItemStart::EnterPage()
{
    CItemBase::EnterPage();
    SetListView(LVS_LIST);
    m_szTitle = LoadText(IDT_SELECT_VEHICLE);
    DefineCommands({{IDT_SETUP, [this] { OnButton1(); }}, {IDT_START, [this] { OnButton3(); }}});
}

void CItemStart::FillFromRequest()
{
    SetListView(LVS_LIST);
}

void CItemStart::ReloadButtonTexts()
{
    CItemBase::ReloadButtonTexts();
    m_szTitle = LoadText(IDT_SELECT_VEHICLE);
    for (int position = 0; position < m_nVisibleEntries; ++position)
        ForgetForeignCaption(position);
}

bool CItemStart::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CItemStart> kRoutes[] = {
        {IDC_MAIN_MENU1, IDC_MAIN_MENU9, BN_CLICKED, &CItemStart::OnBarButton},
        {IDC_MAIN_MENU10, BN_CLICKED, &CItemStart::OnButton1},
    };
    return RouteCommand(*this, kRoutes, command) || CItemBase::OnCmdMsg(command);
}

void CItemStart::OnButton1()
{
    const int before = GetCurLanguage();
    CDlgSetting settings(m_pOwner);
    if (settings.DoModal() == IDOK)
        m_pOwner->ApplyLanguage(settings.m_nLanguage, settings.m_nLanguage != before);
}

void CItemStart::OnButton2()
{
    ConfirmRestart(false);
}

void CItemStart::OnButton3()
{
    m_pOwner->OnStartDiagnosis();
}
