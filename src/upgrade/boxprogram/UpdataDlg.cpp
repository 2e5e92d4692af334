#include "upgrade/boxprogram/UpdataDlg.h"

#include "app/dialogs/DlgSetting.h"
#include "box/link/SystemWire.h"
#include "foundation/library/TextLookup.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/SystemMessageBox.h"
#include "res/dialogs/Updata.h"
#include "ui/textwindow/LineBreaking.h"
#include "ui/textwindow/MessageBoxes.h"
#include "upgrade/download/Downloader.h"

#include <commdlg.h>
#include <urlmon.h>

namespace {

constexpr std::size_t kLongestUserName = 128;
constexpr std::size_t kLongestPassword = 20;
constexpr std::size_t kSerialNumberSize = 10;

constexpr std::pair<int, TextId> kCaptions[] = {
    {IDC_UPDATA_USER_LABEL, IDT_UPGRADE_USER},
    {IDC_UPDATA_PASSWORD_LABEL, IDT_UPGRADE_PASSWORD},
    {IDC_UPDATA_SERIAL_LABEL, IDT_BOX_SERIAL_NUMBER},
    {IDC_UPDATA_MAIN_PROGRAM, IDT_UPDATA_MAIN_PROGRAM},
    {IDC_UPDATA_EXTERNAL_CODE, IDT_UPDATA_EXTERNAL_CODE},
    {IDC_UPDATA_NUMBERED_FILES, IDT_UPDATA_NUMBERED_FILES},
    {IDC_UPDATA_ADDRESS_LABEL, IDT_UPDATA_START_ADDRESS},
    {IDC_UPDATA_FILE_LABEL, IDT_UPDATA_FILE},
    {IDC_UPDATA_BROWSE, IDT_UPDATA_BROWSE},
    {IDC_UPDATA_TITLE, IDT_UPDATA_TITLE},
    {IDC_UPDATA_STATUS, IDT_UPDATA_WELCOME},
    {IDC_UPDATA_SETTINGS, IDT_SETUP},
    {IDOK, IDT_START_UPGRADE},
    {IDCANCEL, IDT_EXIT},
};

constexpr struct
{
    int checkBox;
    DownloadFlags download;
    IapGroup group;
} kChoices[] = {
    {IDC_UPDATA_MAIN_PROGRAM, FETCH_MCU_PROGRAM, IAP_MAIN_PROGRAM},
    {IDC_UPDATA_EXTERNAL_CODE, FETCH_MCU_EXTERNAL, IAP_EXTERNAL_CODE},
    {IDC_UPDATA_NUMBERED_FILES, FETCH_MCU_SECTIONS, IAP_NUMBERED_FILES},
};

} // namespace

CVelmira_UpdataDlg::CVelmira_UpdataDlg(const CWindow* parent)
    : CBaseDialog(IDD_UPDATA, parent), m_link(SystemWire(m_port), [this] {
          OnDialogThread([this] {
              if (!m_bClosing)
                  SystemMessageBox(this, "SendCommand:overtime", "error", MB_ICONERROR);
          });
      })
{
    m_strBkPicture = GetConfigFolder() + L"upgradebg.bmp";
}

void CVelmira_UpdataDlg::DoDataExchange()
{
    m_btnTitle1.SubclassDlgItem(IDC_TITLE_CLOSE, *this);
    m_editUser.SubclassDlgItem(IDC_UPDATA_USER, *this);
    m_editPassword.SubclassDlgItem(IDC_UPDATA_PASSWORD, *this);
    m_editLog = GetDlgItem(IDC_UPDATA_LOG);
    m_labels[0].SubclassDlgItem(IDC_UPDATA_USER_LABEL, *this);
    m_labels[1].SubclassDlgItem(IDC_UPDATA_PASSWORD_LABEL, *this);
    m_labels[2].SubclassDlgItem(IDC_UPDATA_SERIAL_LABEL, *this);
    m_stStatus.SubclassDlgItem(IDC_UPDATA_STATUS, *this);
    m_progress.SubclassDlgItem(IDC_UPDATA_PROGRESS, *this);
    m_btnBrowse.SubclassDlgItem(IDC_UPDATA_BROWSE, *this);
    m_btnSettings.SubclassDlgItem(IDC_UPDATA_SETTINGS, *this);
    m_btnOk.SubclassDlgItem(IDOK, *this);
    m_btnExit.SubclassDlgItem(IDCANCEL, *this);
}

bool CVelmira_UpdataDlg::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CVelmira_UpdataDlg> kRoutes[] = {
        {IDC_UPDATA_SETTINGS, BN_CLICKED, &CVelmira_UpdataDlg::OnSettings},
        {IDC_UPDATA_BROWSE, BN_CLICKED, &CVelmira_UpdataDlg::OnBrowse},
        {IDC_UPDATA_FROM_START, IDC_UPDATA_FROM_ADDRESS, BN_CLICKED, &CVelmira_UpdataDlg::OnSelect},
        {IDC_UPDATA_MAIN_PROGRAM, IDC_UPDATA_EXTERNAL_CODE, BN_CLICKED, &CVelmira_UpdataDlg::OnSelect},
    };
    return RouteCommand(*this, kRoutes, command) || CBaseDialog::OnCmdMsg(command);
}

bool CVelmira_UpdataDlg::OnInitDialog()
{
    CBaseDialog::OnInitDialog();
    InitControls();
    LoadTexts();
    EnableControls(Controls::WithoutAddress);
    CheckRadioButton(m_hWnd, IDC_UPDATA_FROM_START, IDC_UPDATA_FROM_ADDRESS, IDC_UPDATA_FROM_START);
    for (const auto& choice : kChoices)
        CheckDlgButton(m_hWnd, choice.checkBox, BST_CHECKED);
    return true;
}

void CVelmira_UpdataDlg::InitControls()
{
    m_font = CFont::Variant(GetFont(), 18, FW_MEDIUM);
    for (HWND child = GetWindow(m_hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        CWindow(child).SetFont(m_font.Get());
    for (CButtonEx* const button : {&m_btnBrowse, &m_btnSettings, &m_btnOk, &m_btnExit})
        button->SetBitmaps(kPushButton, DrawMode::Stretch);
    m_btnTitle1.SetBitmaps(kCloseButton, DrawMode::OwnSize);

    m_editUser.LimitText(kLongestUserName);
    m_editPassword.LimitText(kLongestPassword);
    m_editLog.SendMessage(EM_LIMITTEXT, 0);
}

void CVelmira_UpdataDlg::LoadTexts()
{
    SetWindowText(LoadText(IDT_UPDATA_TITLE));
    for (const auto& [id, text] : kCaptions)
        GetDlgItem(id).SetWindowText(LoadText(text));
    m_editLog.SetWindowText("");
    for (const std::string& line : SplitAtBreaks(LoadText(IDT_UPDATA_WELCOME)))
        AppendLog(line);
}

void CVelmira_UpdataDlg::AppendLog(std::string_view text, bool endLine)
{
    const auto end = static_cast<int>(m_editLog.SendMessage(WM_GETTEXTLENGTH));
    m_editLog.SendMessage(EM_SETSEL, end, end);
    m_editLog.SendMessage(EM_REPLACESEL, FALSE, (ToWide(text) + (endLine ? L"\r\n" : L"")).c_str());
}

void CVelmira_UpdataDlg::AppendLogText(TextId text, bool endLine)
{
    AppendLog(LoadText(text), endLine);
}

void CVelmira_UpdataDlg::EnableControls(Controls state)
{
    for (const int id : {IDC_UPDATA_BROWSE, IDC_UPDATA_FROM_START, IDC_UPDATA_FROM_ADDRESS, IDC_UPDATA_SETTINGS, IDOK})
        GetDlgItem(id).EnableWindow(state != Controls::Flashing);
    GetDlgItem(IDC_UPDATA_ADDRESS).EnableWindow(state == Controls::All);
}

void CVelmira_UpdataDlg::OnSelect(Command& command)
{
    const bool withAddress = command.id == IDC_UPDATA_FROM_ADDRESS || command.id == IDC_UPDATA_NUMBERED_FILES;
    EnableControls(withAddress ? Controls::All : Controls::WithoutAddress);
    if (!withAddress)
        CheckRadioButton(m_hWnd, IDC_UPDATA_FROM_START, IDC_UPDATA_FROM_ADDRESS, IDC_UPDATA_FROM_START);
}

void CVelmira_UpdataDlg::OnBrowse()
{
    wchar_t file[MAX_PATH] = L".\\TEXT.BIN\\*.BIN";
    OPENFILENAMEW dialog{.lStructSize = sizeof dialog,
                         .hwndOwner = m_hWnd,
                         .lpstrFilter = L"BIN File(*.BIN)\0*.BIN\0",
                         .lpstrFile = file,
                         .nMaxFile = MAX_PATH,
                         .Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                         .lpstrDefExt = L"bin"};
    if (!GetOpenFileNameW(&dialog))
        return;
    GetDlgItem(IDC_UPDATA_FILE).SetWindowText(std::wstring_view(file));
    EnableControls(Controls::WithoutAddress);
}

void CVelmira_UpdataDlg::OnSettings()
{
    CDlgSetting settings(this);
    if (m_bWorking || settings.DoModal() != IDOK || settings.m_nLanguage == GetCurLanguage())
        return;
    SetLanguage(GetProfilePath(), {}, settings.m_nLanguage);
    LoadTexts();
}

void CVelmira_UpdataDlg::OnOK()
{
    Order order{
        .login = {.identity = CutText(TrimText(GetDlgItem(IDC_UPDATA_SERIAL).GetWindowText()), kSerialNumberSize),
                  .userName = TrimText(m_editUser.GetWindowText()),
                  .password = m_editPassword.GetWindowText()},
        .files = {.mainProgram = GetDlgItem(IDC_UPDATA_FILE).GetWideText(),
                  .startAddress = GetDlgItem(IDC_UPDATA_ADDRESS).GetWindowText()}};
    for (const auto& choice : kChoices) {
        if (IsDlgButtonChecked(m_hWnd, choice.checkBox)) {
            order.downloadFlags |= choice.download;
            order.files.parts |= choice.group;
        }
    }
    StartWorker([this, order](const std::stop_token& stop) { UpgradeWorker(order, stop); });
}

void CVelmira_UpdataDlg::OnCancel()
{
    if (m_bClosing)
        return;
    if (m_bUpgrading &&
        MessageBoxById(this, IDT_CANCEL_UPGRADE_QUESTION, IDT_MESSAGE_TITLE, BUTTONS_YES_NO) != RESULT_YES)
        return;
    if (!m_bWorking)
        return CBaseDialog::OnCancel();

    m_bClosing = true;
    m_btnExit.EnableWindow(false);
    AppendLogText(IDT_CANCELLING);
    m_worker.RequestStop();
}

void CVelmira_UpdataDlg::OnWorkerEnd()
{
    m_worker.Join();
    m_bWorking = false;
    if (std::exchange(m_bUpgrading, false))
        EnableControls(Controls::All);
    if (std::exchange(m_bClosing, false)) {
        m_btnExit.EnableWindow(true);
        CBaseDialog::OnCancel();
    }
}

void CVelmira_UpdataDlg::OnDownloadProgress(LPARAM info)
{
    const auto* const progress = reinterpret_cast<const DownloadProgressInfo*>(info);
    if (progress && progress->statusCode == BINDSTATUS_BEGINDOWNLOADDATA) {
        const std::string url = ToText(progress->statusText);
        AppendLogText(IDT_DOWNLOADING, false);
        AppendLog(url.substr(FindLastOf(url, "/") + 1));
    } else if (progress && progress->statusCode == BINDSTATUS_ENDDOWNLOADDATA) {
        AppendLogText(IDT_DOWNLOAD_COMPLETE);
    }
}

LRESULT CVelmira_UpdataDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_UPG_CALL:
        (*reinterpret_cast<const std::function<void()>*>(lParam))();
        return 0;
    case WM_UPG_DOWNLOAD_PROGRESS:
        OnDownloadProgress(lParam);
        return 0;
    case WM_UPG_WORKER_END:
        OnWorkerEnd();
        return 0;
    default:
        return CBaseDialog::WindowProc(message, wParam, lParam);
    }
}
