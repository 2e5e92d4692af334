// The main window's creation and teardown, and the way of its messages and commands.
#include "app/main/VelmiraDlg.h"

#include "app/dialogs/DlgInputBox.h"
#include "app/dialogs/DlgMessageBox.h"
#include "app/help/DlgHelp.h"
#include "foundation/ini/IniFile.h"
#include "foundation/link/ShareMem.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/SystemMessageBox.h"
#include "records/graph/DlgDsGraph.h"
#include "records/running/DlgDsPlayGraph.h"
#include "records/running/DlgDsPlayList.h"
#include "records/running/DlgRunRecordItems.h"
#include "records/running/DlgRunRecordList.h"
#include "records/running/RunRecorder.h"
#include "res/Pictures.h"
#include "screens/activetest/ItemActiveTest.h"
#include "screens/dtc/ItemDtc.h"
#include "screens/ItemReserved.h"
#include "screens/ItemStart.h"
#include "screens/menu/ItemMenu.h"
#include "screens/record/ItemRunRecord.h"
#include "screens/select/DlgDsSelect.h"
#include "screens/select/ItemStreamSelect.h"
#include "screens/stream/ItemDataStream.h"
#include "ui/textwindow/DlgShowTextInfo.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Set at the start of OnInitDialog and cleared in OnDestroy after the children are gone, so items
// and child windows can reach the main window throughout their own lives.
CVelmiraDlg* g_pMainDlg = nullptr;

// Pairs control i with ids[i]. Count comes from the controls, so an id list that is too long does
// not compile, but one that is too short is filled up with zeros.
template <class Control, std::size_t Count>
void AttachEach(std::array<Control, Count>& controls, const std::array<int, Count>& ids, const CWindow& parent)
{
    for (std::size_t i = 0; i < Count; ++i)
        controls[i].SubclassDlgItem(ids[i], parent);
}

// Hands out consecutive ids from firstId on: the eight buttons of m_btnBar take IDC_BUTTON_1 to
// IDC_BUTTON_1 + 7. Renumbering one id of such a group would attach the wrong control.
void AttachRange(std::span<CButtonEx> buttons, int firstId, const CWindow& parent)
{
    for (CButtonEx& button : buttons)
        button.SubclassDlgItem(firstId++, parent);
}

// Tells which commands OfferToItems may pass on. The ranges count on the order of the resource
// ids, and IDC_MAIN_DTC_LIST has to lie inside one of them, or the trouble codes would never be
// offered their own list's commands.
bool IsItemControl(int id)
{
    const auto within = [id](int first, int last) { return id >= first && id <= last; };
    return within(IDC_BUTTON_1, IDC_BUTTON_9) || within(IDC_MAIN_MENU1, IDC_MAIN_MENU10) ||
           within(IDC_MAIN_ALL, IDC_MAIN_CLR) || within(IDC_MAIN_STREAM_LIST, IDC_MAIN_MENU_LIST) ||
           id == IDC_LIST_DTAT_SHOW;
}

// Copies the object whose address a message carries, so the handler does not depend on the
// sender's object afterwards. A zero parameter gives an empty optional. The address has to be
// valid when the message is handled.
template <class Value>
std::optional<Value> PointedTo(LPARAM param)
{
    return param ? std::optional(*reinterpret_cast<const Value*>(param)) : std::nullopt;
}

} // namespace

CVelmiraDlg* GetMainDialog()
{
    return g_pMainDlg;
}

void MainMessageBox(std::string_view text, std::string_view caption, UINT style)
{
    SystemMessageBox(g_pMainDlg, text, caption, style);
}

CVelmiraDlg::CVelmiraDlg(RunSteps steps) : CBaseDialog(IDD_VELMIRA_DIALOG), m_steps(std::move(steps))
{
    // Laying the skin out anew at every step of a drag would flicker.
    SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &m_bDragFullWindows, 0);
    // Switched off only when it was on, and the destructor goes by the same flag, so a user who
    // had it off keeps it off. The last argument of 0 keeps the change out of the stored user
    // profile.
    if (m_bDragFullWindows)
        SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, FALSE, nullptr, 0);

    SetBackground(L"maininterface", IDB_MAIN_BACKGROUND);
    m_bMenuRelayout = AppProfile().GetInt(kSettings, "MenuRelayout", 1) != 0;
}

CVelmiraDlg::~CVelmiraDlg()
{
    // Done here, while messages still reach this class's OnDestroy and the members it uses still
    // exist. Left to the base class's destructor, neither would hold.
    DestroyWindow();
    if (m_bDragFullWindows)
        SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, TRUE, nullptr, 0);
}

void CVelmiraDlg::DoDataExchange()
{
    const std::pair<CWnd&, int> controls[] = {
        {m_btnMin, IDC_BUTTON_MIN},
        {m_btnMax, IDC_BUTTON_MAXIMIZE},
        {m_btnClose, IDC_BUTTON_EXIT},
        {m_btnMenu10, IDC_MAIN_MENU10},
        {m_btnFixed, IDC_BUTTON_9},
        {m_stMaster, IDC_STATIC_MASTER},
        {m_stPath, IDC_STATIC_PATH},
        {m_stTitle, IDC_STATIC_TITLE},
        {m_stFuncSel, IDC_MAIN_FUNCSEL},
        {m_stDtcTitle, IDC_MAIN_DTC_TITLE},
        {m_stDataStream, IDC_MAIN_DATASTREAM},
        {m_meters[0].gauge, IDC_MAIN_GAUGE_A},
        {m_meters[0].name, IDC_MAIN_NAME_A},
        {m_meters[1].gauge, IDC_MAIN_GAUGE_B},
        {m_meters[1].name, IDC_MAIN_NAME_B},
        {m_listMain, IDC_LIST_DTAT_SHOW},
        {m_listMenu, IDC_MAIN_MENU_LIST},
        {m_listStream, IDC_MAIN_STREAM_LIST},
        {m_listDtc, IDC_MAIN_DTC_LIST},
        {m_editInfo, IDC_MAIN_INFO},
        {m_treeVehicle, IDC_TREE_DIRECTORY},
    };
    for (const auto& [control, id] : controls)
        control.SubclassDlgItem(id, *this);

    AttachRange(m_btnMenu, IDC_MAIN_MENU1, *this);
    AttachRange(m_btnExtra, IDC_MAIN_ALL, *this);
    AttachRange(m_btnBar, IDC_BUTTON_1, *this);
    AttachEach(m_btnL, {IDC_BTN_L_1, IDC_BTN_L_2, IDC_BTN_L_3, IDC_BTN_L_4}, *this);
    AttachEach(m_btnTab, {IDC_BTN_TAB_1, IDC_BTN_TAB_2, IDC_BTN_TAB_3, IDC_BTN_TAB_4}, *this);
    AttachEach(m_btnBottom,
               {IDC_BTN_SOFTWARE_REFRESH, IDC_BTN_HW_REFRESH, IDC_BTN_REGISTER, IDC_BTN_HELP_FILEW, IDC_BTN_PRINT_,
                IDC_BTN_EXIT_1},
               *this);
}

// The order matters: the controls come first because the items take pointers to them, then the
// frame and the children, and only then the pictures, captions and first page. When the shared
// block cannot be mapped, it stops before any child is made, and m_bInitialized stays false.
bool CVelmiraDlg::OnInitDialog()
{
    CBaseDialog::OnInitDialog();
    // Set before anything can fail, since MainMessageBox takes its owner from here.
    g_pMainDlg = this;
    if (!InitControls()) {
        MainMessageBox("Faied to Create File Mapping!", kMainCaption, MB_ICONERROR);
        return false;
    }

    InitFrame();
    CreateChildren();
    m_treeVehicle.Fill(g_szProgramDir);
    SetButtonBitmaps();
    LoadCaptions();
    if (IniGetInt(kSettings, "SWFEnable", 0, GetProfilePath()))
        CreateBanner();

    // OfferToItems turns every command away while m_pCurItem is null, so a first page has to be
    // current before the user can click.
    m_pCurItem = m_pItemStart;
    m_pItemStart->EnterPage();
    m_pItemStart->FillFromRequest();
    m_pItemStart->EnableButton(CItemStart::kStartPosition, true);

    // WindowProc drops the requests of the diagnosis program until this is set, so it has to come
    // before StartChosenVehicle.
    m_bInitialized = true;
    SetBrandBackground();
    OpenAtSavedSize();
    StartChosenVehicle();
    return true;
}

bool CVelmiraDlg::InitControls()
{
    CreateFonts();

    m_imageList = CImageList({24, 24}, ILC_COLOR24);
    // The order fixes the image indexes: unmarked is 0 and marked is 1.
    for (const int icon : {IDI_ROW_UNMARKED, IDI_ROW_MARKED})
        m_imageList.Add(LoadResourceIcon(icon));
    for (const int kind : {LVSIL_STATE, LVSIL_SMALL, LVSIL_NORMAL})
        m_listStream.SetImageList(m_imageList, kind);
    m_listMain.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    for (CStreamListCtrl* list : {&m_listMenu, &m_listStream, &m_listDtc})
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_listStream.SubclassHeader(true);
    m_listDtc.SubclassHeader(true);

    for (CButtonEx& button : m_btnBottom)
        button.SetTextRatio(MAKELONG(80, 40));
    m_btnFixed.SetTextRatio(MAKELONG(70, 40));
    m_btnMenu10.SetTextRatio(MAKELONG(70, 40));
    m_btnFixed.SetTextColor(kRed);
    m_stFuncSel.SetTextColor(kWhite);
    m_stDataStream.SetTextColor(kWhite);

    // Nothing is on offer until a display item says so.
    for (const CButtonEx& button : m_btnBar)
        button.SetVisible(false);
    m_btnFixed.SetVisible(false);
    m_listMain.SetVisible(false);
    ClearMenuButtons(kMenuButtonCount);
    ShowMenuButtons(false, 0);
    EnableMenuButtons(false, kMenuButtonCount);
    DisableExtraButtons();
    for (Meter& meter : m_meters) {
        meter.name.EnableShrinking(); // cut off, 8200 would read as 82
        meter.gauge.SetWindowText("");
        meter.name.SetWindowText("");
    }

    // Looked at first, so that the profile is written only when there is a name to clear.
    if (!AppProfile().GetString(kSettings, "DSName").empty())
        AppProfile().SetString(kSettings, "DSName", "");
    // Mapping comes last and alone decides the result, so the controls are fully set up even when
    // it fails.
    return ShareMemMap();
}

// An item's bar is the fixed button followed by "buttons".
template <class Item, class Buttons>
Item* CVelmiraDlg::AddItem(CStreamListCtrl& list, Buttons& buttons)
{
    ItemControlSet controls{this, &m_stPath, &m_stTitle, &list, {&m_btnFixed}};
    for (CButtonEx& button : buttons)
        controls.buttons.push_back(&button);
    // m_items owns the item through its base class. The returned pointer outlasts later additions,
    // because a growing vector moves the unique_ptrs and not the items.
    return static_cast<Item*>(m_items.emplace_back(std::make_unique<Item>(controls)).get());
}

// Makes a window that m_windows owns and returns it under its own type. The pointer is borrowed
// and ends with DestroyChildren.
template <class Window>
Window* CVelmiraDlg::AddWindow()
{
    CDialog& window = *m_windows.emplace_back(MakeWindow<Window>());
    window.Create(this);
    window.CenterWindow();
    return static_cast<Window*>(&window);
}

// Two items share m_btnMenu and seven share m_btnBar, so a click on one of these buttons has a
// meaning only for the item that is current. That is why OfferToItems goes by m_pCurItem.
void CVelmiraDlg::CreateChildren()
{
    m_pTextBox = MakeTextBox();
    m_pMessageWnd = AddWindow<CDlgMessageBox>();
    m_pHelpDlg = AddWindow<CDlgHelp>();
    m_pInputBox = AddWindow<CDlgInputBox>();
    m_pDsGraphDlg = AddWindow<CDlgDsGraph>(); // centred, it leaves the rows' marks and Back within reach
    m_pDsSelectDlg = AddWindow<CDlgDsSelect>();
    m_pRunRecordListDlg = AddWindow<CDlgRunRecordList>();
    m_pRunRecordItemsDlg = AddWindow<CDlgRunRecordItems>();
    m_pPlayListDlg = AddWindow<CDlgDsPlayList>();
    m_pPlayGraphDlg = AddWindow<CDlgDsPlayGraph>();
    m_pRecorder = std::make_unique<CRunRecorder>();

    m_pItemStart = AddItem<CItemStart>(m_listMenu, m_btnMenu);
    m_pItemMenu = AddItem<CItemMenu>(m_listMenu, m_btnBar);
    m_pItemDtc = AddItem<CItemDtc>(m_listDtc, m_btnBar);
    m_pItemStreamSelect = AddItem<CItemStreamSelect>(m_listStream, m_btnBar);
    m_pItemDataStream = AddItem<CItemDataStream>(m_listStream, m_btnBar);
    m_pItemActiveTest = AddItem<CItemActiveTest>(m_listStream, m_btnMenu);
    m_pItemPicture = AddItem<CItemPicture>(m_listMain, m_btnBar);
    m_pItemReserved = AddItem<CItemReserved>(m_listMain, m_btnBar);
    m_pItemRunRecord = AddItem<CItemRunRecord>(m_listMain, m_btnBar);
}

// Not before the window goes: the way out begins in a handler of one of the items.
void CVelmiraDlg::DestroyChildren()
{
    // Cleared before the items go, so that a command arriving during the teardown finds no item to
    // go to.
    m_pCurItem = nullptr;
    m_items.clear();
    m_windows.clear();
    m_pRecorder.reset();
    m_pTextBox.reset();
    m_pDiagMessage.reset();
}

// Service stops first, because destroying windows can bring further messages in. The children go
// while the shared block is still mapped and GetMainDialog still answers, and the base class comes
// last.
void CVelmiraDlg::OnDestroy()
{
    m_phase = Phase::Stopping;
    m_bInitialized = false;
    SaveWindowSize();
    DestroyChildren();
    ShareMemUnmap();
    g_pMainDlg = nullptr;
    CBaseDialog::OnDestroy();
}

LRESULT CVelmiraDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // All three have to hold before a request is served: no stop under way, the window fully set
    // up and the shared block mapped. In Phase::Asking requests still pass. A request that is
    // dropped gets the same answer, 0, as one that is served.
    const bool serving = m_phase != Phase::Stopping && m_bInitialized && IsShareMemMapped();

    switch (message) {
    case WM_DIAG_REQUEST:
        if (serving)
            OnDiagnoseRequest();
        return 0;
    case WM_DIAG_SHOWBOX:
        if (serving)
            OnShowDiagMessage(wParam);
        return 0;
    // Not tied to serving, so a message box can still be closed while a diagnosis is stopping.
    case WM_DIAG_CLOSEBOX:
        OnCloseDiagMessage();
        return 0;
    case WM_TREE_OPEN:
        OnStartDiagnosis(PointedTo<Path>(wParam));
        return 0;
    case WM_TREE_SELECT:
        // A missing display path becomes an empty string, while a missing folder stays an empty
        // optional, so the handler can tell that there is none.
        OnTreeSelChanged(PointedTo<std::string>(wParam).value_or(""), PointedTo<Path>(lParam));
        return 0;

    // The skin's edges are the sizing border, so the client area is the whole window and no frame is drawn.
    case WM_NCCALCSIZE:
        return 0;
    case WM_NCACTIVATE:
        // With -1 in place of the region, DefWindowProc changes the activation state without
        // painting a standard frame over the skin.
        return DefWindowProc(message, wParam, -1);
    case WM_QUERYDRAGICON:
        return reinterpret_cast<LRESULT>(m_hDlgIcon);
    case WM_SETCURSOR:
        // The message carries a hit-test code but no position, so the pointer's place comes from
        // GetMessagePos, in screen coordinates. Returning TRUE keeps the default handling from
        // setting the arrow again.
        if (LOWORD(lParam) == HTCLIENT && IsOverLogo(ScreenToClient(CPoint::FromParam(GetMessagePos())))) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    }
    return CBaseDialog::WindowProc(message, wParam, lParam);
}

bool CVelmiraDlg::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CVelmiraDlg> kRoutes[] = {
        {IDC_BUTTON_MIN, BN_CLICKED, &CVelmiraDlg::Minimize},
        {IDC_BUTTON_MAXIMIZE, BN_CLICKED, &CVelmiraDlg::OnButtonMaximize},
        {IDC_BUTTON_EXIT, BN_CLICKED, &CVelmiraDlg::OnButtonExit},
        {IDC_BTN_EXIT_1, BN_CLICKED, &CVelmiraDlg::OnButtonExit},
        {IDC_MAIN_SYSTEM_MENU, BN_CLICKED, &CVelmiraDlg::OnSystemMenuButton},
        {IDC_BTN_TAB_1, IDC_BTN_TAB_3, BN_CLICKED, &CVelmiraDlg::OnTab},
    };
    // The first taker ends the chain: the items, then the window's own buttons, then the base
    // class. A current item can therefore take a command before the routes above see it.
    return OfferToItems(command) || RouteCommand(*this, kRoutes, command) || CBaseDialog::OnCmdMsg(command);
}

bool CVelmiraDlg::OfferToItems(Command& command)
{
    // This check also covers m_pItemDtc below, since OnInitDialog makes an item current only after
    // CreateChildren has set that pointer.
    if (!m_pCurItem || !IsItemControl(command.id))
        return false;
    // The trouble codes stay on the screen, with their help, while other pages are current.
    return (command.id == IDC_MAIN_DTC_LIST && m_pItemDtc->OnCmdMsg(command)) || m_pCurItem->OnCmdMsg(command);
}
