// The dialog's looks and its buttons. Its steps are in DlgNetUpgradeSteps.cpp.
#include "upgrade/dialog/DlgNetUpgrade.h"

#include "foundation/paths/ProgramPaths.h"
#include "platform/Text.h"
#include "res/dialogs/NetUpgrade.h"
#include "ui/textwindow/MessageBoxes.h"
#include "upgrade/packages/SoftwareUpgrade.h"
#include "upgrade/UpgradeUser.h"

namespace {

CFont LargeFont(HFONT base, int weight)
{
    LOGFONTW description = DescribeFont(base);
    description.lfHeight = -16;
    description.lfWeight = weight;
    return CFont(description);
}

} // namespace

CDlgNetUpgrade::CDlgNetUpgrade(UpgradeMode mode, const CWindow* parent, bool listRoute)
    : CBaseDialog(IDD_NET_UPGRADE, parent), m_nMode(mode), m_bListIniRoute(listRoute)
{
    SetBackground(L"updatebg", IDB_FORM_BACKGROUND);
}

CDlgNetUpgrade::~CDlgNetUpgrade()
{
    m_cancel.request_stop();
    m_worker.Stop();
}

void CDlgNetUpgrade::DoDataExchange()
{
    m_stTitle.SubclassDlgItem(IDC_UPGRADE_TITLE, *this);
    m_btnTitle1.SubclassDlgItem(IDC_TITLE_CLOSE, *this);
    m_stUser.SubclassDlgItem(IDC_UPGRADE_USER_LABEL, *this);
    m_editUser.SubclassDlgItem(IDC_UPGRADE_USER, *this);
    m_stPassword.SubclassDlgItem(IDC_UPGRADE_PASSWORD_LABEL, *this);
    m_editPassword.SubclassDlgItem(IDC_UPGRADE_PASSWORD, *this);
    m_stBoxId.SubclassDlgItem(IDC_UPGRADE_BOX_ID_LABEL, *this);
    m_editBoxId.SubclassDlgItem(IDC_UPGRADE_BOX_ID, *this);
    m_stStatus.SubclassDlgItem(IDC_UPGRADE_STATUS, *this);
    m_progress.SubclassDlgItem(IDC_UPGRADE_PROGRESS, *this);
    m_btnOK.SubclassDlgItem(IDOK, *this);
    m_btnCancel.SubclassDlgItem(IDCANCEL, *this);
}

bool CDlgNetUpgrade::OnInitDialog()
{
    CBaseDialog::OnInitDialog();
    m_fontBold = LargeFont(GetFont(), FW_HEAVY);
    m_fontLabel = LargeFont(GetFont(), FW_NORMAL);
    m_stTitle.SetFont(m_fontBold.Get());
    m_stTitle.SetTextColor(RGB(255, 255, 255));
    for (const CWindow* control : std::initializer_list<const CWindow*>{
             &m_stUser, &m_editUser, &m_stPassword, &m_editPassword, &m_stBoxId, &m_editBoxId, &m_stStatus})
        control->SetFont(m_fontLabel.Get());
    for (CButtonEx* button : {&m_btnOK, &m_btnCancel}) {
        button->SetFont(m_fontBold.Get());
        button->SetBitmaps(kPushButton, DrawMode::Stretch);
    }

    m_btnTitle1.SetBitmaps(kCloseButton, DrawMode::OwnSize);
    const CRect close = m_btnTitle1.GetRectInParent();
    m_btnTitle1.MoveWindow({{GetClientRect().right - close.Width(), close.top}, close.Size()});

    m_editUser.LimitText(kVerifyCodeField.size);
    m_editPassword.LimitText(kPasswordField.size);
    m_editBoxId.SetWindowText(GetBoxId());
    m_progress.SetRange(0, 100);
    SetCaptions();
    SetForegroundWindow(m_hWnd);
    return true;
}

void CDlgNetUpgrade::SetCaptions()
{
    if (!LibFileExists(g_szSkinLib.Get()))
        return;
    SetWindowText(GetTitle());
    m_stTitle.SetWindowText(GetTitle());
    m_stUser.SetWindowText(LoadText(IDT_UPGRADE_USER));
    m_stPassword.SetWindowText(LoadText(IDT_UPGRADE_PASSWORD));
    m_stBoxId.SetWindowText(LoadText(IDT_BOX_SERIAL_NUMBER));
    SetButtonTextFromLib(m_btnOK, m_bListIniRoute ? IDT_UPGRADE : IDT_START_UPGRADE);
    SetButtonTextFromLib(m_btnCancel, IDT_BACK);
    m_editUser.SetWindowText(GetUpgradeUser());
}

std::string CDlgNetUpgrade::GetTitle() const
{
    return LoadText(m_nMode == UpgradeMode::Firmware ? IDT_HARDWARE_UPGRADE : IDT_PROGRAM_UPGRADE);
}

std::vector<SkinSlice> CDlgNetUpgrade::SliceBackground(CSize picture, CSize client) const
{
    constexpr int kPictureStrip = 26;
    constexpr int kClientStrip = 28;
    return {{.target = {0, 0, client.cx, kClientStrip}, .source = {0, 0, picture.cx, kPictureStrip}},
            {.target = {0, kClientStrip, client.cx, client.cy}, .source = {0, kPictureStrip, picture.cx, picture.cy}}};
}

// A failure's reason is at the end of the line, so a long one is set smaller rather than cut off.
void CDlgNetUpgrade::SetStatus(const std::string& text)
{
    CClientDC dc(m_stStatus);
    const auto font = dc.Select(m_fontLabel.Get());
    const bool fits = dc.GetTextExtent(text).cx <= m_stStatus.GetClientRect().Width();
    m_stStatus.SetFont(fits ? m_fontLabel.Get() : GetFont());
    m_stStatus.SetWindowText(text);
}

void CDlgNetUpgrade::SetButtonStates(bool ok, bool cancel)
{
    // A disabled button would keep the focus, and the keyboard would be dead.
    if ((!ok && GetFocus() == m_btnOK.Handle()) || (!cancel && GetFocus() == m_btnCancel.Handle()))
        m_editPassword.SetFocus();
    m_btnOK.EnableWindow(ok);
    m_btnCancel.EnableWindow(cancel);
}

void CDlgNetUpgrade::ShowFieldMissing(const CWindow& label)
{
    PlaySoundFromLib(IDT_PLEASE_ENTER);
    ShowTextInfoModal(this, LoadText(IDT_PLEASE_ENTER) + " " + label.GetWindowText(), LoadText(IDT_MESSAGE_TITLE),
                      BUTTONS_OK);
}

void CDlgNetUpgrade::OnOK()
{
    if (m_step == Step::Download || m_step == Step::Update)
        m_cancel.request_stop();
    if (m_step != Step::Idle)
        return;

    const std::string userName = TrimText(m_editUser.GetWindowText());
    if (userName.empty()) {
        ShowFieldMissing(m_stUser);
        m_editUser.SetFocus();
        return;
    }
    SetUpgradeUser(userName);
    StartQuery(userName);
}

void CDlgNetUpgrade::OnCancel()
{
    if (m_step == Step::Idle || m_step == Step::Done) {
        EndDialog(m_step == Step::Done ? IDOK : IDCANCEL);
    } else if (IsPackageDownloadRunning()) {
        const int answer = MessageBoxById(this, IDT_CANCEL_UPGRADE_QUESTION, IDT_MESSAGE_TITLE, BUTTONS_YES_NO);
        // The run may have ended while the question was open.
        if (answer == RESULT_YES && CancelPackageDownload())
            SetStatus(LoadText(IDT_CANCELLING));
    }
}

HResult CDlgNetUpgrade::NotifyUpgradeDone(UpgradeMode kind) const
{
    const FrameType type = kind == UpgradeMode::Firmware ? FrameType::FirmwareNotice
                           : m_bListIniRoute             ? FrameType::ListRouteNotice
                                                         : FrameType::ProgramNotice;
    Socket socket;
    if (hr::Failed(ConnectUpgradeServer(socket)))
        return hr::Fail;
    return SendUpgradeNotice(type, socket, {.identity = GetBoxId()});
}
