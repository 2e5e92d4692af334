#include "box/DownloadDlg.h"

#include "box/firmware/SectionFiles.h"
#include "box/link/SystemWire.h"
#include "document/VelmiraDoc.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/SystemMessageBox.h"
#include "platform/Unicode.h"
#include "res/dialogs/Download.h"
#include "ui/textwindow/MessageBoxes.h"

namespace {

constexpr UINT WM_RUN_ACTION = WM_APP;
constexpr UINT kSysCommandMask = 0xFFF0;

template <std::size_t Size>
void SetField(char (&field)[Size], std::string_view text)
{
    std::ranges::fill(field, '\0');
    CutText(text, Size - 1).copy(field, Size - 1);
}

void StoreBoxVersion(const BoxVersion& version)
{
    BoxInfo& info = g_pDoc->m_boxInfo;
    SetField(info.softwareVersion, version.software);
    SetField(info.boxVersion, version.box);
    SetField(info.productionDate, FormatDateText(version.year, version.month, version.day));
    SetField(info.serialNumber, version.serialNumber);
}

} // namespace

CDownloadDlg::CDownloadDlg(const Path& familyFolder, const CWindow* parent)
    : CBaseDialog(IDD_DOWNLOAD, parent), m_family(FindVehicleFamily(ToText(familyFolder)))
{
    m_strBkPicture = GetConfigFolder() + L"Showtext.bmp";
    m_nBkBitmap = IDB_TEXT_BACKGROUND;
}

void CDownloadDlg::DoDataExchange()
{
    CBaseDialog::DoDataExchange();
    m_status.SubclassDlgItem(IDC_DOWNLOAD_STATUS, *this);
    m_progress.SubclassDlgItem(IDC_DOWNLOAD_PROGRESS, *this);
    m_btnCancel.SubclassDlgItem(IDC_DOWNLOAD_STOP, *this);
    m_btnTitle1.SubclassDlgItem(IDC_TITLE_CLOSE, *this);
}

bool CDownloadDlg::OnInitDialog()
{
    CBaseDialog::OnInitDialog();
    const CRect close = m_btnTitle1.GetRectInParent();
    m_btnTitle1.MoveWindow({CPoint(GetClientRect().right - close.Width(), close.top), close.Size()});
    m_btnTitle1.SetBitmaps(kCloseButton, DrawMode::OwnSize);
    m_btnCancel.SetBitmaps(kPushButton, DrawMode::Stretch);
    SetTitle();
    SetLabel(GetDlgItem(IDC_DOWNLOAD_WAIT), IDT_PLEASE_WAIT);

    m_stopped = false;
    m_worker.Start(
        std::bind_front(m_downloadProgram ? &CDownloadDlg::DownloadProgramProc : &CDownloadDlg::SelectMakeProc, this));
    return true;
}

void CDownloadDlg::SetTitle()
{
    SetWindowText(LoadText(IDT_MESSAGE_TITLE));
    SetButtonTextFromLib(m_btnCancel, IDT_BACK);
}

void CDownloadDlg::SetLabel(const CWindow& label, TextId text)
{
    label.SetWindowText(LoadText(text));
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN); // a transparent label does not erase its old text
}

HBRUSH CDownloadDlg::OnCtlColor(CDC& dc, CWindow control, UINT message)
{
    if (message != WM_CTLCOLORSTATIC)
        return CBaseDialog::OnCtlColor(dc, control, message);
    dc.SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

bool CDownloadDlg::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CDownloadDlg> kRoutes[] = {
        {IDC_DOWNLOAD_STOP, BN_CLICKED, &CDownloadDlg::OnStop},
        {IDC_DOWNLOAD_DONE, BN_CLICKED, &CDownloadDlg::OnDone},
    };
    return RouteCommand(*this, kRoutes, command) || CBaseDialog::OnCmdMsg(command);
}

LRESULT CDownloadDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_RUN_ACTION)
        return CBaseDialog::WindowProc(message, wParam, lParam);
    const std::function<void()> action = m_action.Get();
    m_action.Set({});
    if (action && !m_stopped)
        action();
    return 0;
}

void CDownloadDlg::OnStop()
{
    m_stopped = true;
    m_worker.RequestStop();
    EndDialog(IDCANCEL);
}

void CDownloadDlg::OnDone()
{
    if (!m_stopped)
        EndDialog(IDOK);
}

void CDownloadDlg::OnSysCommand(UINT id)
{
    if ((id & kSysCommandMask) == SC_CLOSE)
        OnStop();
    else
        CBaseDialog::OnSysCommand(id);
}

// The way a program download fails.
void CDownloadDlg::OnClose()
{
    OnStop();
    const std::string text = LoadText(IDT_DOWNLOAD_PROGRAM_FAILED) + "\n 1:" + LoadText(IDT_CHECK_BOX_CABLE) +
                             "\n 2:" + LoadText(IDT_CHECK_PROGRAM_FILE);
    SystemMessageBox(this, text, "error", MB_ICONERROR);
}

// The worker uses the window's handle, so it has to end while there still is one.
void CDownloadDlg::OnDestroy()
{
    m_stopped = true;
    m_worker.Stop();
    CBaseDialog::OnDestroy();
}

void CDownloadDlg::ShowNotice(LinkNotice notice)
{
    switch (notice) {
    case LinkNotice::PortMissing:
        MessageBoxById(this, IDT_BOX_PORT_FAILED);
        OnStop();
        break;
    case LinkNotice::SendTimedOut:
        SystemMessageBox(this, "SendCommand:overtime", "error", MB_ICONERROR);
        break;
    case LinkNotice::HandshakePortMissing:
        PlaySoundFromLib(IDT_PORT_NOT_OPENED);
        SystemMessageBox(this, LoadText(IDT_PORT_NOT_OPENED), LoadText(IDT_MESSAGE_TITLE), MB_ICONERROR);
        break;
    case LinkNotice::HandshakeTimedOut:
        SystemMessageBox(this, "Hand return -1", LoadText(IDT_MESSAGE_TITLE));
        break;
    case LinkNotice::SwitchPortMissing:
        SetLabel(m_status, IDT_MESSAGE_TITLE);
        SetLabel(GetDlgItem(IDC_DOWNLOAD_WAIT), IDT_PORT_NOT_OPENED);
        break;
    }
}

void CDownloadDlg::ShowProgress(int sent, int range)
{
    m_progress.SetRange(0, range);
    m_progress.SetPos(sent);
    m_progress.SetVisible(true);
}

void CDownloadDlg::InDialog(std::function<void()> action)
{
    m_action.Set(std::move(action));
    SendMessage(WM_RUN_ACTION);
}

DownloadLink CDownloadDlg::MakeLink(const std::stop_token& stop)
{
    return {SystemWire(m_port), [this](LinkNotice notice) { InDialog([=, this] { ShowNotice(notice); }); }, stop};
}

bool CDownloadDlg::SendSwitchCommand(BoxSwitch position)
{
    return MakeLink({}).SendSwitchCommand(position);
}

void CDownloadDlg::SelectMakeProc(const std::stop_token& stop)
{
    DownloadLink link = MakeLink(stop);
    const SelectResult result = SelectMake(link, m_family);
    if (result == SelectResult::Selected) {
        PostMessage(WM_COMMAND, IDC_DOWNLOAD_DONE);
    } else if (result == SelectResult::Refused) {
        InDialog([this] {
            ShowWindow(SW_HIDE);
            const CWindow owner(GetWindow(Handle(), GW_OWNER));
            MessageBoxById(owner.HasWindow() ? &owner : nullptr, IDT_MAKE_SELECTION_FAILED);
            OnStop();
        });
    }
}

void CDownloadDlg::DownloadProgramProc(const std::stop_token& stop)
{
    const std::optional<std::string> program = ReadBoxFile(m_programFile, kMaxProgramSize);
    if (!program) {
        InDialog([this] {
            SystemMessageBox(this, ToText(m_programFile), LoadText(IDT_MESSAGE_TITLE));
            PostMessage(WM_CLOSE);
        });
        return;
    }

    const DownloadReports reports{
        .readingVersion = [this] { InDialog([this] { SetLabel(m_status, IDT_CONNECTING); }); },
        .version = [this](const BoxVersion& version) { InDialog([version] { StoreBoxVersion(version); }); },
        .progress = [this](int sent, int range) { InDialog([=, this] { ShowProgress(sent, range); }); },
    };
    DownloadLink link = MakeLink(stop);
    const bool complete = DownloadProgram(link, m_family, AsBytes(*program), reports);
    InDialog([=, this] {
        m_progress.SetVisible(false);
        if (complete)
            PostMessage(WM_COMMAND, IDC_DOWNLOAD_DONE);
        else
            PostMessage(WM_CLOSE);
    });
}

void ShowBoxVersion()
{
    const BoxInfo& info = g_pDoc->m_boxInfo;
    SystemMessageBox(nullptr,
                     Format("Software ver:%s\nTessalin ver:%s\nProduct data:%s\nSerial No.:%s", info.softwareVersion,
                            info.boxVersion, info.productionDate, info.serialNumber),
                     "Box serial No.", MB_ICONINFORMATION);
}
