// The requests of the diagnosis program.
//
// That program may send its next request while it handles our answer, so a handler finishes its own work
// first and answers last.
#include "app/dialogs/DlgInputBox.h"
#include "app/dialogs/DlgMessageBox.h"
#include "app/main/BoxRequests.h"
#include "app/main/VelmiraDlg.h"
#include "document/VelmiraDoc.h"
#include "foundation/library/TextLookup.h"
#include "foundation/link/ShareMem.h"
#include "platform/BusyThread.h"
#include "records/graph/DlgDsGraph.h"
#include "res/TextIds.h"
#include "ui/textwindow/DlgShowTextInfo.h"

namespace {

constexpr UINT_PTR kCountdownTimer = 1;
constexpr int kCountdownSeconds = 20;
constexpr int kCatchUpMs = 50;
constexpr std::uint8_t kBoxShown = 0x00;
constexpr std::uint8_t kCountdownOver = 0xFF;
// The letters are packed from the lowest byte up, so that they lie in memory as T, Q, S, N.
constexpr ULONG_PTR kBoxInfoTag = 'T' | 'Q' << 8 | 'S' << 16 | 'N' << 24;

bool ShowsLiveValues(int type)
{
    return type == SPT_STREAM_SELECT_ID || type == SPT_DATASTREAM_ID || type == SPT_DATASTREAM_EX ||
           type == SPT_ACTIVE_TEST;
}

// The fields are filled before ShowText puts the box up. A question is the one kind marked to send
// a reply.
void Present(CDlgShowTextInfo& box, int kind, const BoxRequest& request)
{
    box.m_szShowTitle = request.title;
    box.m_szShowText = request.text;
    box.m_nBoxKind = kind;
    box.m_nButtonSet = request.buttonSet;
    box.m_bReply = kind == TEXT_QUESTION;
    box.ShowText();
}

void SendBoxInfo(const CWindow& mainWindow)
{
    const CWindow diagnosis(FindDiagnoseWindow());
    if (!diagnosis.HasWindow())
        return;
    COPYDATASTRUCT data{kBoxInfoTag, sizeof g_pDoc->m_boxInfo, &g_pDoc->m_boxInfo};
    // WM_COPYDATA has to be sent, not posted, as the data must stay valid until the receiver has
    // handled it. The start command follows, so the receiver has the box information by then.
    diagnosis.SendMessage(WM_COPYDATA, reinterpret_cast<WPARAM>(mainWindow.Handle()), &data);
    diagnosis.SendMessage(WM_DIAG_COMMAND, DIAG_CMD_START);
}

} // namespace

void CVelmiraDlg::OnDiagnoseRequest()
{
    const int type = ShareMemType();
    // Comes before the switch, because the stream and active-test handlers read the new-page flags
    // that it sets.
    NoteRequestType(type);
    // Any request ends a running countdown; a countdown request starts it afresh further down.
    StopCountdown();
    if (ShowsLiveValues(type)) {
        ShowMeter(0, true);
        ShowMeter(1, true);
    }

    switch (type) {
    case SPT_MENU_ID:
        return OnMenuRequest();
    case SPT_TROUBLE_CODE_ID:
        return OnTroubleCodeRequest();
    case SPT_STREAM_SELECT_ID:
        return OnStreamSelectRequest();
    case SPT_DATASTREAM_ID:
    case SPT_DATASTREAM_EX:
        OnDataStreamRequest();
        return KeepUpWithUser();
    case SPT_ACTIVE_TEST:
        OnActiveTestRequest();
        return KeepUpWithUser();
    case SPT_NOBUTTONBOX_TEXT:
    case SPT_COUNTDOWNBOX_TEXT:
        return OnNoButtonBoxRequest(type == SPT_COUNTDOWNBOX_TEXT);
    case SPT_MESSAGEBOX_TEXT:
        return OnMessageBoxRequest();
    case SPT_INPUTBOX_TEXT:
    case SPT_INPUT_NUMBER_EX:
    case SPT_INPUTSTRING:
    case SPT_INPUTSTRING_EX:
        return OnInputRequest();
    case SPT_EXIT_SHOW_WINDOW:
        return OnExitRequest();
    case SPT_SHOW_PICTURE:
        return OnPictureRequest();
    case SPT_DIAGNOSIC_RUNNING:
        return SendBoxInfo(*this);
    }
}

void CVelmiraDlg::NoteRequestType(int type)
{
    // A run of requests of one type is one page. After a menu, the first SPT_DATASTREAM_ID raises
    // the flags, and the handler builds the page and lowers its own flag; the second finds it
    // lowered and just updates the values. A switch to SPT_DATASTREAM_EX counts as a new page.
    const bool changed = std::exchange(m_nLastRequest, type) != type;
    if (changed)
        m_bNewPage = m_bActiveTestNew = true;
    if (changed || type == SPT_MENU_ID) {
        for (CButtonEx& button : m_btnMenu) {
            button.m_clickSound.SetDefaultSound();
            button.SetTooltipText(""); // or an active test's would describe the next page's choices
        }
    }
}

void CVelmiraDlg::HideMessageWindows()
{
    // Before initialization is over the windows below may not be there to hide.
    if (!m_bInitialized)
        return;
    m_pMessageWnd->SetVisible(false);
    m_pTextBox->SetVisible(false);
    m_pInputBox->SetVisible(false);
}

void CVelmiraDlg::OnMenuRequest()
{
    HideMessageWindows();
    m_pCurItem = m_pItemMenu;
    m_pCurItem->EnterPage();

    const Bytes payload = ShareMemPacket().DeclaredPayload();
    // The last byte of the payload is the menu flag, and an empty payload gives 0.
    m_chMenuFlag = payload.empty() ? 0 : static_cast<char>(payload.back());

    // The diagnosis program may have named a vehicle type, which has a logo of its own.
    m_bAwaitFirstMenu = false;
    if (IsLogoShown())
        InvalidateLogo();
    UpdateWindow();
}

void CVelmiraDlg::OnTroubleCodeRequest()
{
    HideMessageWindows();
    m_pCurItem = m_pItemDtc;
    m_pItemDtc->EnterPage();
}

void CVelmiraDlg::OnStreamSelectRequest()
{
    m_pTextBox->SetVisible(false);
    m_pCurItem = m_pItemStreamSelect;
    m_pItemStreamSelect->EnterPage();
    m_pItemStreamSelect->FillFromRequest();
}

void CVelmiraDlg::OnDataStreamRequest()
{
    const bool newPage = std::exchange(m_bNewPage, false);
    // Every frame is stored for the graph, also one that merely updates the page, so this stands
    // before the early return.
    StoreDataForDrawGraph(newPage);
    if (!newPage)
        return m_pCurItem->UpdateFrame();

    m_pTextBox->SetVisible(false);
    m_pCurItem = m_pItemDataStream;
    m_pItemDataStream->EnterPage();
    m_pItemDataStream->FillFromRequest();
}

void CVelmiraDlg::OnActiveTestRequest()
{
    // The active test has its own flag, but NoteRequestType raises it together with that of the
    // data stream.
    const bool newPage = std::exchange(m_bActiveTestNew, false);
    StoreActiveTestData(newPage);
    if (!newPage)
        return m_pItemActiveTest->UpdateFrame();

    m_pTextBox->SetVisible(false);
    m_pCurItem = m_pItemActiveTest;
    m_pItemActiveTest->EnterPage();
}

// Frames that follow one another without a pause leave the message loop no turn for painting or input.
void CVelmiraDlg::KeepUpWithUser()
{
    // InSendMessage is true while a message sent from another thread is being handled; otherwise
    // the message loop gets its turn anyway. The time limit keeps the painting from slowing down a
    // fast stream.
    if (!InSendMessage() || GetTickCount64() < m_nNextCatchUp)
        return;
    RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN);
    m_pDsGraphDlg->RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Counted from the end of the painting, so a slow repaint still leaves 50 ms for frames. It is
    // set before input is served, so a frame that arrives during that call does not catch up
    // again.
    m_nNextCatchUp = GetTickCount64() + kCatchUpMs;
    ServeWaitingInput(0);
}

void CVelmiraDlg::OnPictureRequest()
{
    m_pCurItem = m_pItemPicture;
    m_pItemPicture->EnterPage();
}

void CVelmiraDlg::OnInputRequest()
{
    m_pInputBox->LoadRequest();
    m_pInputBox->SetVisible(true);
}

void CVelmiraDlg::OnExitRequest()
{
    ClearMeters();
    // Lets the sender go on at once instead of waiting for this window to close. The exit is
    // posted for the same reason: it runs after this handler has returned.
    ReplyMessage(1);
    m_bRunning = false;
    PostMessage(WM_COMMAND, IDC_BUTTON_EXIT, reinterpret_cast<LPARAM>(m_btnClose.Handle()));
}

// A new window for each box, so that settings such as m_bJoinLines do not carry over from the one
// before.
WindowPtr<CDlgShowTextInfo> CVelmiraDlg::MakeTextBox()
{
    auto box = MakeWindow<CDlgShowTextInfo>();
    box->Create(this);
    box->CenterWindow();
    return box;
}

// A question that another page has hidden can no longer be answered, and must not block every later box.
bool CVelmiraDlg::IsQuestionOpen() const
{
    return m_pTextBox->m_nBoxKind == TEXT_QUESTION && m_pTextBox->GetResult() == RESULT_NONE && m_pTextBox->IsOpen();
}

// A box that an open question keeps away is neither shown nor answered, but its countdown runs on the question:
// the question then gets a time limit, ended by its own answer or by the countdown's.
void CVelmiraDlg::OnNoButtonBoxRequest(bool countdown)
{
    // Asked once and kept, because the answer would change as soon as m_pTextBox is replaced
    // below.
    const bool shown = !IsQuestionOpen();
    if (shown) {
        m_pTextBox = MakeTextBox();
        Present(*m_pTextBox, TEXT_BUSY, ParseBusyBoxRequest(ShareMemPayload()));
        m_pTextBox->RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    if (countdown) {
        m_nCountdown = kCountdownSeconds;
        // This is the text of the new box, or of the open question that kept it away.
        m_szCountdownText = m_pTextBox->m_szShowText;
        SetTimer(kCountdownTimer, 1000);
    }
    if (shown)
        ShareMemWrite(ByteVector{kBoxShown});
}

void CVelmiraDlg::OnMessageBoxRequest()
{
    // A second question is dropped while the first one waits for its answer.
    if (IsQuestionOpen())
        return;
    const BoxRequest request = ParseMessageBoxRequest(ShareMemPayload());
    CClickSound().PlayNamed(request.sound);
    m_pTextBox = MakeTextBox();
    Present(*m_pTextBox, TEXT_QUESTION, request);
}

void CVelmiraDlg::OnTimer(UINT_PTR id)
{
    if (id != kCountdownTimer)
        return CBaseDialog::OnTimer(id);

    // The first tick comes after one second and shows 20, the 21st shows 0. The count then falls
    // to -1 and ends the countdown, about 21 seconds after it began.
    m_pTextBox->m_label.SetText(FormatCountdown(m_szCountdownText, m_nCountdown));
    if (--m_nCountdown < 0) {
        // The timer is stopped before the reply, since the next request may arrive during the
        // reply and start a countdown of its own, which a later stop would end.
        StopCountdown();
        ShareMemReply(SPT_COUNTDOWNBOX_TEXT, ByteVector{kCountdownOver});
    }
}

void CVelmiraDlg::StopCountdown()
{
    KillTimer(kCountdownTimer);
}

void CVelmiraDlg::OnShowDiagMessage(std::size_t offset)
{
    // This notice has a window of its own, so it leaves an open question in m_pTextBox untouched.
    m_pDiagMessage = MakeTextBox();
    Present(*m_pDiagMessage, TEXT_BUSY, ParseNoticeRequest(ShareMemPayload(), offset));
}

void CVelmiraDlg::OnCloseDiagMessage()
{
    m_pDiagMessage.reset();
}

void CVelmiraDlg::ShowDiagStartBox()
{
    PlaySoundFromLib(IDT_DIAGNOSIS_STARTING);
    Present(*m_pTextBox, TEXT_BUSY, {LoadText(IDT_DIAGNOSIS_TITLE), LoadText(IDT_DIAGNOSIS_STARTING)});
    // Paints the box now rather than when the message loop next gets a turn.
    m_pTextBox->RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CVelmiraDlg::ShowInformation(const std::string& title, const std::string& text)
{
    // The diagnosis program waits for the answer to a question, so a help text must not take its place.
    if (IsQuestionOpen()) {
        SetForegroundWindow(m_pTextBox->Handle());
        return;
    }
    m_pTextBox->m_bJoinLines = false;
    Present(*m_pTextBox, TEXT_INFO, {title, text});
}
