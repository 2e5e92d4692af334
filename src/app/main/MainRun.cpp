// Starting, stopping and restarting a diagnosis. Each stop leads back to the start screen, and a cancel there
// ends the program.
#include "app/main/VelmiraDlg.h"
#include "app/main/WaitBox.h"
#include "app/VehicleChoice.h"
#include "document/VelmiraDoc.h"
#include "foundation/library/TextLookup.h"
#include "foundation/library/VehicleFolders.h"
#include "foundation/link/ShareMem.h"
#include "foundation/Log.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"
#include "res/TextIds.h"
#include "screens/ItemStart.h"
#include "screens/select/DlgDsSelect.h"
#include "ui/textwindow/DlgShowTextInfo.h"
#include "ui/textwindow/MessageBoxes.h"

namespace {

// Each close command is followed by one of these pauses.
constexpr int kClosePausesAtStart[] = {500, 500, 500, 500, 500, 500};
constexpr int kClosePausesAtRestart[] = {100, 200, 300};
constexpr int kClosePauseAtStop[] = {200}; // it holds the box's port until it has gone
constexpr int kStartPause = 1000;
// On Windows a closing program keeps the box's port until it has gone, so that the box could not be reset.
constexpr int kLongestProgramEnd = 5000;

} // namespace

void CVelmiraDlg::OnStartDiagnosis(std::optional<Path> folder)
{
    if (m_phase != Phase::Serving)
        return;
    m_nExtraButtonMask = 0;
    m_nMenuButtonCount = 0;
    if (folder)
        g_szDiagPath = std::move(*folder);

    // While the phase is Stopping, a second start and MayStop both return at once, so neither can
    // cut in during the pauses.
    m_phase = Phase::Stopping;
    const bool closed = CloseDiagnosisProgram(kClosePausesAtStart);
    m_phase = Phase::Serving;
    if (!closed)
        return MainMessageBox("Can't close the diagnose program !", "Error", MB_OK);

    ForgetCarType();
    // The phase is Serving again by now, as OnButtonExit needs: MayStop refuses in the other
    // phases.
    if (!m_steps.selectMake() || !StartDiagnosisProgram())
        OnButtonExit();
}

// True when it has gone.
bool CVelmiraDlg::CloseDiagnosisProgram(std::span<const int> pausesMs)
{
    for (const int pause : pausesMs) {
        // A failed post ends the pauses early. Whether the program has closed is decided by
        // looking for its window afterwards, not by the post.
        if (!PostDiagnose(DIAG_CMD_CLOSE))
            break;
        m_steps.pause(pause);
    }
    return !FindDiagnoseWindow();
}

bool CVelmiraDlg::StartDiagnosisProgram()
{
    {
        const CWaitCursor wait;
        ShowDiagStartBox();
        g_pDoc->m_szDiagExe = AddBackslash(g_szDiagPath) + kVehicleProgram;
        m_bRunning = m_steps.startProgram(g_pDoc->m_szDiagExe);
    }
    if (!m_bRunning)
        return false;

    ApplyLanguageToDiagFolder(g_szDiagPath);
    // IsLogoShown tests this flag, so the repaint that follows takes the logo off the screen.
    m_bAwaitFirstMenu = true;
    InvalidateLogo();
    m_treeVehicle.EnableWindow(false);
    m_treeVehicle.SetVisible(false);
    // Gives the new program a second to get ready for the start command.
    m_steps.pause(kStartPause);
    PostDiagnose(DIAG_CMD_START);
    return true;
}

// A diagnosis that ends by itself while the question is up is stopped whatever the answer.
bool CVelmiraDlg::MayStop(const std::function<bool()>& ask)
{
    if (m_phase != Phase::Serving)
        return false;
    const bool wasRunning = m_bRunning;
    // Asking makes a nested call return false while the question is open. After a yes the phase
    // stays Stopping, and the caller has to go on to ChooseNextVehicle, which sets Serving again.
    m_phase = Phase::Asking;
    const bool stop = ask() || m_bRunning != wasRunning;
    if (stop)
        StopCountdown();
    m_phase = stop ? Phase::Stopping : Phase::Serving;
    return stop;
}

void CVelmiraDlg::OnButtonExit()
{
    const auto ask = [this] {
        // With nothing running there is no question. Any answer but cancel goes ahead here, while
        // ConfirmRestart needs an OK.
        return !m_bRunning ||
               MessageBoxById(nullptr, IDT_STOP_QUESTION, IDT_MESSAGE_TITLE, BUTTONS_OK_CANCEL) != RESULT_CANCEL;
    };
    if (!MayStop(ask))
        return;

    HideMessageWindows();
    CloseDiagnosisProgram(kClosePauseAtStop);
    ResetBoxUnderWaitBox(2);
    ResetMainWindow();
    ChooseNextVehicle();
}

bool CVelmiraDlg::ConfirmRestart(bool ask)
{
    const auto confirmed = [ask] {
        // The sound is played even when no question is asked.
        PlaySoundFromLib(IDT_STOP_QUESTION);
        return !ask || ShowTextInfoModal(nullptr, LoadText(IDT_STOP_QUESTION), LoadText(IDT_DIAGNOSIS_TITLE),
                                         BUTTONS_OK_CANCEL) == RESULT_OK;
    };
    if (!MayStop(confirmed))
        return false;
    RestartDiagnosis();
    return true;
}

bool ConfirmRestart(bool ask)
{
    return GetMainDialog()->ConfirmRestart(ask);
}

void CVelmiraDlg::RestartDiagnosis()
{
    const auto retry = [](HResult failure) {
        const bool noPort = failure == HRESULT_FROM_WIN32(ERROR_OPEN_FAILED);
        return MessageBoxById(nullptr, noPort ? IDT_BOX_PORT_FAILED : IDT_BOX_RESET_FAILED, IDT_MESSAGE_TITLE,
                              BUTTONS_RETRY_CANCEL) == RESULT_RETRY;
    };

    ResetMainWindow();
    HResult result;
    do {
        // Each retry closes the program again before the reset. If the user gives up, the start
        // screen comes up all the same.
        CloseDiagnosisProgram(kClosePausesAtRestart);
        result = ResetBoxUnderWaitBox(1);
    } while (FAILED(result) && retry(result));
    ChooseNextVehicle();
}

HResult CVelmiraDlg::ResetBoxUnderWaitBox(int tries)
{
    ShowWaitBox();
    // Paints at once, before the wait for the program's end, which can last five seconds.
    RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN);
    const bool programEnded = m_steps.awaitProgramEnd(kLongestProgramEnd);
    HResult result = m_steps.resetBox();
    // The number of tries includes the first call: 2 allows one repeat and 1 allows none. A
    // success ends the loop, and the last result is returned.
    while (FAILED(result) && --tries > 0)
        result = m_steps.resetBox();
    CloseWaitBox();
    if (FAILED(result))
        LogWrite(LogLevel::Error, __FILE__, __LINE__, "the box could not be reset: 0x%08X%s",
                 static_cast<unsigned>(result), programEnded ? "" : ", the diagnosis program had not ended");
    return result;
}

void CVelmiraDlg::ReselectVehicle()
{
    // Asks nothing, but still goes through MayStop for its phase check and to stop the countdown.
    if (MayStop([] { return true; }))
        ChooseNextVehicle(false);
}

void CVelmiraDlg::ChooseNextVehicle(bool restoreChoice)
{
    Minimize();
    if (!m_steps.selectVehicle(restoreChoice)) {
        // The phase is not set back to Serving here, so after a stop no new diagnosis starts while
        // the program is ending.
        ShareMemUnmap();
        PostQuitMessage(0);
        return;
    }

    // Must come before StartChosenVehicle, because OnStartDiagnosis returns at once in the other
    // phases.
    m_phase = Phase::Serving;
    SetWindowText(kMainCaption);
    SetBrandBackground();
    if (IsIconic())
        ShowWindow(SW_RESTORE);
    if (m_bInitialized)
        StartChosenVehicle();
}

void CVelmiraDlg::StartChosenVehicle()
{
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    OnTreeSelChanged(ToText(g_szCarTypeKey), g_szDiagPath);
    OnStartDiagnosis();
}

void CVelmiraDlg::ResetMainWindow()
{
    g_pDoc->m_nMenuPath = 0;
    g_pDoc->m_bMenuPathNew = false;
    ForgetCarType();
    StopCountdown();
    m_nLastRequest.reset();
    m_bRunning = m_bAwaitFirstMenu = false;

    ClearMeters();
    ClearMenuButtons(kMenuButtonCount);
    for (const CButtonEx& button : m_btnMenu)
        button.SetVisible(false);
    for (const CButtonEx& button : m_btnBar)
        button.SetVisible(false);
    m_nMenuButtonCount = 0;
    DisableExtraButtons();
    m_nExtraButtonMask = 0;

    m_editInfo.SetWindowText("");
    m_editInfo.SetVisible(false);
    m_listMain.SetVisible(false);
    for (CStreamListCtrl* list : {&m_listMain, &m_listMenu, &m_listDtc, &m_listStream})
        list->DeleteAllItems();
    // Owner 0 may hide the pane whoever showed it.
    ShowFlash({}, false, -1, 0);
    m_stTitle.SetWindowText("");
    ResetDataStreamTitle(0);
    m_treeVehicle.EnableWindow(true);
    // Before initialisation is complete the reset ends here, without touching the text box, the
    // other windows or the start item.
    if (!m_bInitialized)
        return;

    OnCloseDiagMessage();
    m_pTextBox->SetVisible(false);
    for (const auto& window : m_windows)
        window->SetVisible(false);
    m_pDsSelectDlg->Reset();

    m_pCurItem = m_pItemStart;
    m_pItemStart->FillFromRequest();
    // Start is offered only if the current folder holds a vehicle program.
    m_pItemStart->EnableButton(CItemStart::kStartPosition, HasVehicleExe(g_szDiagPath));
}

void CVelmiraDlg::OnTreeSelChanged(const std::string& displayPath, std::optional<Path> folder)
{
    // The folder is taken over even while a diagnosis runs; the shown path and the start button
    // are not updated then.
    if (folder)
        g_szDiagPath = std::move(*folder);
    if (m_bRunning)
        return;

    g_pDoc->m_szCurPath = m_strDisplayPath = displayPath;
    m_stPath.SetWindowText(displayPath);
    if (m_pCurItem) {
        // Goes by the tree's own selection, not by the folder passed in, so with nothing selected
        // the button is off.
        const Path selected = m_treeVehicle.GetSelectedFolder();
        m_pCurItem->EnableButton(CItemStart::kStartPosition, !selected.empty() && HasVehicleExe(selected));
    }
}
