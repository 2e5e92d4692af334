// The start screen's opening, its bottom row and its commands.
#include "app/start/DlgCarType.h"

#include "app/Addresses.h"
#include "app/dialogs/DlgSetting.h"
#include "app/HelpLinks.h"
#include "app/main/VelmiraDlg.h"
#include "app/start/StartLayout.h"
#include "app/start/UpdateCheck.h"
#include "foundation/library/TextLookup.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Maximize.h"
#include "platform/Text.h"
#include "records/dtc/DlgDtcLookup.h"
#include "records/vehicles/CurrentVin.h"
#include "records/vehicles/DlgVehicleInfo.h"
#include "res/dialogs/CarType.h"
#include "res/TextIds.h"
#include "upgrade/dialog/DlgNetUpgrade.h"

namespace {

// One place in the bottom row. kBottomRow and m_btnBottomRow are read with the same index, so they
// need the same length and order.
struct BottomButton
{
    int id;
    TextId caption;
    int normal, pressed, hover;
};

// From left to right.
constexpr BottomButton kBottomRow[] = {
    {IDC_START_SOFTWARE_UPGRADE, IDT_SOFTWARE_UPGRADE, IDB_SOFTWARE_UPGRADE, IDB_SOFTWARE_UPGRADE_PRESSED,
     IDB_SOFTWARE_UPGRADE_HOVER},
    {IDC_START_HARDWARE_UPGRADE, IDT_HARDWARE_UPGRADE, IDB_HARDWARE_UPGRADE, IDB_HARDWARE_UPGRADE_PRESSED,
     IDB_HARDWARE_UPGRADE_HOVER},
    {IDC_START_USERS, IDT_USER_MANAGEMENT, IDB_USER, IDB_USER_PRESSED, IDB_USER_HOVER},
    {IDC_START_HELP, IDT_HELP, IDB_HELP, IDB_HELP_PRESSED, IDB_HELP_HOVER},
    {IDC_START_SETTING, IDT_SETTING, IDB_SETTING, IDB_SETTING_PRESSED, IDB_SETTING_HOVER},
    {IDCANCEL, IDT_EXIT, IDB_EXIT, IDB_EXIT_PRESSED, IDB_EXIT_HOVER},
};

// In client coordinates, as OnLButtonDown compares it with the point of the click.
constexpr CRect kLogoLink(40, 0, 260, 31);

// Numbers missing from the profile read as 0, so major 3 without a minor shows as "V3.0". The
// temporary strings behind c_str() live until Format has returned.
std::string VersionText()
{
    const Profile profile = AppProfile();
    return Format("V%d.%d %s  HWID:%s", profile.GetInt(kSettings, "major", 0), profile.GetInt(kSettings, "minor", 0),
                  profile.GetString(kSettings, "date").c_str(), GetBoxId().c_str());
}

} // namespace

// The mode is only noted here; OnInitDialog acts on it, once the controls exist. Flash pictures
// are on unless the profile sets CarFlash to 0.
CDlgCarType::CDlgCarType(const CWindow* parent, Mode mode)
    : CResizingDialog(IDD_CAR_TYPE, parent), m_mode(mode),
      m_bFlashPictures(AppProfile().GetInt(kSettings, "CarFlash", 1) != 0), m_proclaim(*this, IDC_START_ANNOUNCEMENT)
{
    SetBackground(L"cartype", IDB_BRAND_PAGE_BACKGROUND);
    SetMinTrackSize({640, 480});
}

void CDlgCarType::DoDataExchange()
{
    m_btnTitle1.SubclassDlgItem(IDC_TITLE_MINIMIZE, *this);
    m_btnTitle2.SubclassDlgItem(IDC_TITLE_MAXIMIZE, *this);
    m_btnTitle3.SubclassDlgItem(IDC_TITLE_CLOSE, *this);
    for (int i = 0; i < std::ssize(m_btnBottomRow); ++i)
        m_btnBottomRow[i].SubclassDlgItem(kBottomRow[i].id, *this);
    // Brand and version buttons take consecutive ids, which the ranges in OnCmdMsg rely on as
    // well: BRAND1 to BRAND6 and VERSION1 to VERSION5.
    for (int i = 0; i < std::ssize(m_btnBrands); ++i)
        m_btnBrands[i].SubclassDlgItem(IDC_START_BRAND1 + i, *this);
    for (int i = 0; i < std::ssize(m_btnVersions); ++i)
        m_btnVersions[i].SubclassDlgItem(IDC_START_VERSION1 + i, *this);
    m_btnDtcLookup.SubclassDlgItem(IDC_START_DTC_LOOKUP, *this);
    m_btnConnector.SubclassDlgItem(IDC_START_CONNECTOR, *this);
    m_btnBack.SubclassDlgItem(IDC_START_BACK, *this);
    m_stPicture.SubclassDlgItem(IDC_START_PICTURE, *this);
    m_stVersion.SubclassDlgItem(IDC_START_VERSION_LABEL, *this);
}

// Exit carries IDCANCEL and has no route here, nor do the title buttons, so their clicks go on to
// the base class.
bool CDlgCarType::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CDlgCarType> kRoutes[] = {
        {IDC_START_BRAND1, IDC_START_BRAND6, BN_CLICKED, &CDlgCarType::OnBrandButton},
        {IDC_START_VERSION1, IDC_START_VERSION5, BN_CLICKED, &CDlgCarType::SelectCarVersion},
        {IDC_START_DTC_LOOKUP, BN_CLICKED, &CDlgCarType::OnDtcLookup},
        {IDC_START_CONNECTOR, BN_CLICKED, &CDlgCarType::OnConnectorLocation},
        {IDC_START_SOFTWARE_UPGRADE, BN_CLICKED, &CDlgCarType::OnSoftwareUpgrade},
        {IDC_START_HARDWARE_UPGRADE, BN_CLICKED, &CDlgCarType::OnHardwareUpgrade},
        {IDC_START_USERS, BN_CLICKED, &CDlgCarType::OnUserManage},
        {IDC_START_SETTING, BN_CLICKED, &CDlgCarType::OnSetting},
        {IDC_START_HELP, BN_CLICKED, &CDlgCarType::OnHelp},
    };
    return RouteCommand(*this, kRoutes, command) || CResizingDialog::OnCmdMsg(command);
}

// Captions and pictures come before the brand is chosen, and the layout is released only after
// that. A screen that finds no brand closes at once, without maximizing and without starting the
// update check.
bool CDlgCarType::OnInitDialog()
{
    CResizingDialog::OnInitDialog();
    CenterWindow();
    SetButtonBitmaps();
    LoadCaptions();
    m_stVersion.SetWindowText(VersionText());
    m_proclaim.Navigate();

    // Restoring takes over the whole saved choice, its brand list included, and does not scan the
    // folders again.
    if (m_mode == Mode::Restore)
        m_choice = g_CarTypeSelection;
    else
        m_choice.brands = ScanBrandFolders();
    if (!SelectEditionBrand()) {
        MessageBoxW(m_hWnd, L"找到昆塔拉车路径", L"Kavro", MB_OK);
        SendMessage(WM_CLOSE);
        return false;
    }

    // Set before OpenMaximized, so that it already holds when maximizing changes the window's
    // size.
    m_bLayoutReady = true;
    if (WasZoomed())
        OpenMaximized(*this);
    SetForegroundWindow(m_hWnd);
    // std::exchange returns the old value, so the check starts with the first start screen that
    // gets this far and not with later ones in the same run. The thread is given a copy of the
    // window wrapper rather than a pointer to this dialog.
    if (!std::exchange(g_bUpdateCheckStarted, true))
        g_updateCheck.Start(std::bind_front(CheckPcUpdateThread, CWindow(m_hWnd)), THREAD_PRIORITY_BELOW_NORMAL);
    return true;
}

void CDlgCarType::OnDestroy()
{
    // Asked for before the window finishes closing, because the check was given this window's
    // handle.
    g_updateCheck.RequestStop();
    CResizingDialog::OnDestroy();
}

void CDlgCarType::SetButtonBitmaps()
{
    m_btnTitle1.SetBitmaps(kMinimizeButton, DrawMode::Stretch);
    m_btnTitle2.SetBitmaps(kMaximizeButton, DrawMode::Stretch);
    m_btnTitle3.SetBitmaps(kCloseButton, DrawMode::Stretch);
    for (std::size_t i = 0; i < m_btnBottomRow.size(); ++i) {
        const BottomButton& button = kBottomRow[i];
        m_btnBottomRow[i].SetBitmaps({button.normal, button.pressed, button.hover, 0, 0, IDB_BOTTOM_MASK},
                                     DrawMode::Stretch);
        m_btnBottomRow[i].SetTextRatio(MAKELONG(80, 40));
    }
}

// Also called by OnSetting, after the language has changed. The silent button is picked with
// back(), so Exit has to stay last in kBottomRow.
void CDlgCarType::LoadCaptions()
{
    for (std::size_t i = 0; i < m_btnBottomRow.size(); ++i)
        SetButtonTextFromLib(m_btnBottomRow[i], kBottomRow[i].caption);
    m_btnBottomRow.back().m_clickSound.SetSound("---"); // no such file: Exit is silent
}

bool CDlgCarType::PreTranslateMessage(MSG& message)
{
    // The dialog manager would turn Escape into IDCANCEL, which is the Exit button here, so the
    // key is swallowed.
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE)
        return true;

    // A click on a Flash picture goes to the control's own window and not to this dialog, so it is
    // caught before it is dispatched. The message's point and GetWindowRect are both in screen
    // coordinates. Hidden pictures are passed over, since they keep a rectangle too.
    const bool isClick = message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONDBLCLK;
    for (int position = 0; isClick && position < std::ssize(m_flashBrands); ++position) {
        if (m_flashBrands[position].IsWindowVisible() && m_flashBrands[position].GetWindowRect().Contains(message.pt)) {
            SelectCarBrand(position);
            return true;
        }
    }
    return CResizingDialog::PreTranslateMessage(message);
}

void CDlgCarType::OnMouseMove(UINT keys, CPoint point)
{
    const bool overLogo = StartLayout(GetWindowRect().Size()).LogoStrip().Contains(point);
    SetCursor(LoadCursorW(nullptr, overLogo ? IDC_HAND : IDC_ARROW));
    CResizingDialog::OnMouseMove(keys, point);
}

void CDlgCarType::OnLButtonDown(UINT keys, CPoint point)
{
    if (kLogoLink.Contains(point))
        OpenWebLink(kHomePageUrl);
    else
        CResizingDialog::OnLButtonDown(keys, point);
}

void CDlgCarType::OnHelp()
{
    OpenHelpFile();
}

void CDlgCarType::OnDtcLookup()
{
    CDlgDtcLookup(this, GetBrandPath(), GetBrandDisplayName()).DoModal();
}

// The same lookup dialog as in OnDtcLookup, switched to its connector mode before it opens.
void CDlgCarType::OnConnectorLocation()
{
    CDlgDtcLookup lookup(this, GetBrandPath(), GetBrandDisplayName());
    lookup.SetConnectorMode();
    lookup.DoModal();
}

void CDlgCarType::OnSoftwareUpgrade()
{
    // exchange sets the flag and returns what it was, so a second request made while the dialog
    // runs its message loop goes no further.
    if (g_bSoftwareUpgradeOpen.exchange(true))
        return;
    CDlgNetUpgrade(UpgradeMode::Program).DoModal();
    g_bSoftwareUpgradeOpen = false;

    // An upgrade adds versions and prunes others.
    m_choice.brands = ScanBrandFolders();
    // The scan has replaced the brand list, so the selection has to be made anew from it.
    SelectEditionBrand();
}

void CDlgCarType::OnHardwareUpgrade()
{
    CDlgNetUpgrade(UpgradeMode::Firmware).DoModal();
}

void CDlgCarType::OnUserManage()
{
    CDlgVehicleInfo(HasCurrentVin(), this).DoModal();
}

// Cancelling changes nothing. With a main window, the new language is applied there, and its tree
// is refilled only if the language differs; without one, it is set directly.
void CDlgCarType::OnSetting()
{
    CDlgSetting settings(this);
    if (settings.DoModal() != IDOK)
        return;

    // GetCurLanguage is read while the arguments are evaluated, so it still gives the old language
    // for the comparison.
    if (CVelmiraDlg* const mainWindow = GetMainDialog())
        mainWindow->ApplyLanguage(settings.m_nLanguage, settings.m_nLanguage != GetCurLanguage());
    else
        SetLanguage(GetProfilePath(), {}, settings.m_nLanguage);
    // Has to follow the change of language, since the captions are looked up again here.
    LoadCaptions();
    m_choice.brands = ScanBrandFolders(); // their display names are in the old language's code page
    SelectEditionBrand();
}
