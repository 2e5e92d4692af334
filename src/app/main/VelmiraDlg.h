// The main window. It owns the shared block, the display items and the windows they use, serves the requests of
// the diagnosis program, and starts and stops that program. Each group below names the file that holds it.
#pragma once

#include "app/main/MainLayout.h"
#include "app/main/RunSteps.h"
#include "app/start/VehicleTree.h"
#include "foundation/link/DiagPacket.h"
#include "platform/ActiveXControls.h"
#include "records/dtc/MovieCopy.h"
#include "res/dialogs/Main.h"
#include "screens/ItemBase.h"
#include "ui/controls/ButtonEx.h"
#include "ui/controls/GaugeStatic.h"
#include "ui/controls/LabelStatic.h"
#include "ui/controls/StreamListCtrl.h"
#include "ui/controls/VerticalButton.h"
#include "ui/dialogs/BaseDialog.h"

class CDlgDsGraph;
class CDlgDsPlayGraph;
class CDlgDsPlayList;
class CDlgDsSelect;
class CDlgHelp;
class CDlgInputBox;
class CDlgMessageBox;
class CDlgRunRecordItems;
class CDlgRunRecordList;
class CDlgShowTextInfo;
class CRunRecorder;
struct BoxRequest;
struct StreamValue;

// The diagnosis program finds the main window by this caption.
constexpr char kMainCaption[] = "KAVRO";

class CVelmiraDlg : public CBaseDialog
{
public:
    explicit CVelmiraDlg(RunSteps steps = {});
    ~CVelmiraDlg() override;

    bool OnCmdMsg(Command& command) override;

    // MainRun.cpp
    void OnStartDiagnosis(std::optional<Path> folder = {}); // without a folder, in the one already chosen
    void OnButtonExit();
    bool ConfirmRestart(bool ask); // false when the user declines
    void ReselectVehicle();
    void ResetMainWindow();
    bool IsRunning() const { return m_bRunning; }

    // MainDispatch.cpp
    void HideMessageWindows();
    void ShowInformation(const std::string& title, const std::string& text); // answers nothing
    char GetMenuFlag() const { return m_chMenuFlag; }

    // MainPanel.cpp. A count above nine, or below zero, means nine.
    void InitButtonInfo(CItemBase* item); // makes it the current item
    bool LayoutMenu(int count);
    void ShowMenuButtons(bool show, int count); // and Menu10; the others are hidden
    void EnableMenuButtons(bool enable, int count);
    void ClearMenuButtons(int count);
    void SetMenuButtonCount(int count) { m_nMenuButtonCount = count; }
    void DisableExtraButtons();
    unsigned GetExtraButtonMask() const { return m_nExtraButtonMask; }
    void SetExtraButtonMask(unsigned mask) { m_nExtraButtonMask = mask; }
    // Meter 0 is A and meter 1 is B; false for any other.
    bool SetMeter(int index, float value, const std::string& valueText, const std::string& name);
    bool ShowMeter(int index, bool show);
    void ClearMeters();
    // Over the main list. Only the owner that showed the pane, or the owners 0 and 1, may hide it.
    bool ShowFlash(const Path& movie, bool show, int frame, int owner);
    // A deciphered copy of a library movie, which the pane keeps while it shows it; false when none could be made.
    bool ShowFlashCopy(const Path& movie, int frame, int owner);

    // MainCaptions.cpp
    bool LoadCaptions(const Path& library = {});
    void ApplyLanguage(int language, bool refillTree);

    // MainSkin.cpp
    bool SetBackgroundImage(const Path& picture); // false when there is no such file

    // MainArrange.cpp
    void ArrangeFixedLayout();
    void MoveSplitter(int dx, bool tracking); // between the vehicle tree and the main list

    // MainFrame.cpp
    void SetMaximized(bool maximize);
    bool CreateStatusBar();

    CStreamListCtrl& GetMainList() { return m_listMain; }
    CStreamListCtrl& GetDtcList() { return m_listDtc; }
    CStreamListCtrl& GetStreamList() { return m_listStream; }
    CEdit& GetInfoEdit() { return m_editInfo; }

    // The controls that the display items drive.
    CStreamListCtrl m_listMain, m_listMenu, m_listStream, m_listDtc;
    std::array<CButtonEx, kMenuButtonCount> m_btnMenu;
    CButtonEx m_btnMenu10;
    std::array<CButtonEx, 4> m_btnExtra; // ALL, CURR, HIS, CLR
    std::array<CButtonEx, 8> m_btnBar;
    CButtonEx m_btnFixed;
    CLabelStatic m_stDataStream;
    CEdit m_editInfo;
    std::string m_strDisplayPath;

    // Made once, by CreateChildren, and valid until the window is destroyed.
    CItemBase* m_pItemStart = nullptr;
    CItemBase* m_pItemMenu = nullptr;
    CItemBase* m_pItemDtc = nullptr;
    CItemBase* m_pItemStreamSelect = nullptr;
    CItemBase* m_pItemDataStream = nullptr;
    CItemBase* m_pItemActiveTest = nullptr;
    CItemBase* m_pItemPicture = nullptr;
    CItemBase* m_pItemReserved = nullptr;
    CItemBase* m_pItemRunRecord = nullptr;
    CDlgMessageBox* m_pMessageWnd = nullptr;
    CDlgHelp* m_pHelpDlg = nullptr;
    CDlgInputBox* m_pInputBox = nullptr;
    CDlgDsGraph* m_pDsGraphDlg = nullptr;
    CDlgDsSelect* m_pDsSelectDlg = nullptr;
    CDlgRunRecordList* m_pRunRecordListDlg = nullptr;
    CDlgRunRecordItems* m_pRunRecordItemsDlg = nullptr;
    CDlgDsPlayList* m_pPlayListDlg = nullptr;
    CDlgDsPlayGraph* m_pPlayGraphDlg = nullptr;
    std::unique_ptr<CRunRecorder> m_pRecorder;

    CItemBase* m_pCurItem = nullptr;
    WindowPtr<CDlgShowTextInfo> m_pTextBox; // every box request replaces it

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnDestroy() override;
    void OnOK() override {}
    void OnCancel() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
    void OnSize(UINT type, CSize client) override;
    void OnGetMinMaxInfo(MINMAXINFO& limits) override;
    LRESULT OnNcHitTest(CPoint onScreen) override;
    void OnSysCommand(UINT id) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnLButtonDblClk(UINT keys, CPoint point) override;
    bool OnEraseBkgnd(CDC& dc) override;
    HBRUSH OnCtlColor(CDC& dc, CWindow control, UINT message) override;

private:
    // Questions and the start screen run message loops, through which a second stop could begin.
    enum class Phase
    {
        Serving,
        Asking,  // whether to stop; requests are still served
        Stopping // until the next start, or for good
    };

    struct Meter
    {
        CGaugeStatic gauge;
        CLabelStatic name;
    };

    // VelmiraDlg.cpp
    bool InitControls();
    void CreateChildren();
    void DestroyChildren();
    template <class Item, class Buttons>
    Item* AddItem(CStreamListCtrl& list, Buttons& buttons);
    template <class Window>
    Window* AddWindow();
    bool OfferToItems(Command& command);

    // MainRun.cpp
    bool CloseDiagnosisProgram(std::span<const int> pausesMs);
    bool StartDiagnosisProgram();
    bool MayStop(const std::function<bool()>& ask);
    void RestartDiagnosis();
    HResult ResetBoxUnderWaitBox(int tries);
    void ChooseNextVehicle(bool restoreChoice = true);
    void StartChosenVehicle();
    void OnTreeSelChanged(const std::string& displayPath, std::optional<Path> folder);

    // MainDispatch.cpp
    void OnDiagnoseRequest();
    void NoteRequestType(int type);
    void OnMenuRequest();
    void OnTroubleCodeRequest();
    void OnStreamSelectRequest();
    void OnDataStreamRequest();
    void OnActiveTestRequest();
    void KeepUpWithUser();
    void OnPictureRequest();
    void OnInputRequest();
    void OnNoButtonBoxRequest(bool countdown);
    void OnMessageBoxRequest();
    void OnExitRequest();
    void OnShowDiagMessage(std::size_t offset);
    void OnCloseDiagMessage();
    void ShowDiagStartBox();
    WindowPtr<CDlgShowTextInfo> MakeTextBox();
    bool IsQuestionOpen() const;
    void StopCountdown();

    // MainRows.cpp
    void StoreDataForDrawGraph(bool newPage);
    void StoreActiveTestData(bool newPage);
    void StoreRows(const std::vector<StreamValue>& frame, bool newPage);

    // MainPanel.cpp
    void PlaceMenuButtons(const MenuLayout& layout);
    void PlaceBarButtons();
    void CreateBanner();

    // MainSkin.cpp
    void SetButtonBitmaps();
    void SetBrandBackground();
    bool PaintSkinBackground(CDC& dc);
    bool IsLogoShown() const;
    void InvalidateLogo();

    // MainArrange.cpp
    void CreateFonts();
    void ArrangeControls(CSize client);
    void ApplyFonts(const MainLayout& layout);
    void PlaceControls(const MainPlaces& places);
    void FitDtcTitle();

    // MainFrame.cpp
    void InitFrame();
    void OpenAtSavedSize();
    void RestoreWindowSize();
    void SaveWindowSize();
    bool IsOverLogo(CPoint point) const;
    void OnButtonMaximize();
    void OnSystemMenuButton();
    void OnTab(Command& command);

    CButtonEx m_btnMin, m_btnMax, m_btnClose;
    std::array<CButtonEx, 6> m_btnBottom; // the two upgrades, user management, Help, Setting, Exit
    std::array<CButtonEx, 4> m_btnL;
    std::array<CVerticalButton, 4> m_btnTab;
    CLabelStatic m_stMaster, m_stPath, m_stTitle, m_stFuncSel, m_stDtcTitle;
    std::array<Meter, 2> m_meters;
    CVehicleTree m_treeVehicle;
    MovieCopy m_flashCopies{{L"~_dtem", L"~_tem"}}; // for the trouble codes and the data-stream rows alike
    TemporaryFile m_flashCopy;                      // what the pane shows, when it is a copy; it goes after the pane
    CShockwaveFlash m_flashPane, m_flashBanner;
    CWnd m_statusBar;

    std::vector<std::unique_ptr<CItemBase>> m_items;
    std::vector<WindowPtr<CDialog>> m_windows; // all hidden when a diagnosis ends
    WindowPtr<CDlgShowTextInfo> m_pDiagMessage;

    // The diagnosis.
    RunSteps m_steps;
    Phase m_phase = Phase::Serving;
    bool m_bRunning = false;
    bool m_bAwaitFirstMenu = false;
    std::optional<int> m_nLastRequest;
    bool m_bNewPage = false;       // no data-stream frame has been shown since the request type changed
    bool m_bActiveTestNew = false; // nor an active-test frame
    ULONGLONG m_nNextCatchUp = 0;  // a tick count
    char m_chMenuFlag = 0;
    int m_nCountdown = 0;
    std::string m_szCountdownText;
    int m_nMenuButtonCount = 0;
    unsigned m_nExtraButtonMask = 0; // bit k: extra button k carries a menu entry
    int m_nFlashOwner = 0;

    // The look.
    bool m_bInitialized = false;
    bool m_bMenuRelayout = true;
    bool m_bLargeFonts = true;
    std::optional<SkinLayout> m_skinLayout;
    CRect m_rcDataStream;              // the label's place while no bar button shares its band
    std::optional<CRect> m_rcSplitter; // as last drawn while it is dragged
    CImageList m_imageList;
    CFont m_fontListLarge, m_fontListSmall, m_fontLabels;
    CFont m_fontBottomButtons, m_fontExtraButtons, m_fontMenuButtons, m_fontBarButtons;
    CBrush m_brPanelLabel{RGB(255, 255, 0)};
    CBitmap m_background; // composed off screen; as large as the client area

    // The frame.
    std::optional<CSize> m_lastSize; // of the last WM_SIZE that did not minimize
    bool m_bMaximized = false;       // then
    BOOL m_bDragFullWindows = FALSE; // the user's setting, which is off while we run
};

// Null before the main window has opened and after it has closed.
CVelmiraDlg* GetMainDialog();

// The system's message box, owned by the main window.
void MainMessageBox(std::string_view text, std::string_view caption, UINT style);

bool ConfirmRestart(bool ask);

enum DataStreamTitleFlags : unsigned
{
    TITLE_FORCE = 1, // also when the label seems to have it already
    TITLE_REPAINT = 2,
};

// Gives the DATASTREAM label its standard caption again, and forgets the page's own.
void ResetDataStreamTitle(unsigned flags);
