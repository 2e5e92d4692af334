#include "records/dtc/DlgDtcLookup.h"

#include "foundation/paths/SafeName.h"
#include "platform/Unicode.h"
#include "records/dtc/DtcLibrary.h"
#include "records/dtc/MovieCopy.h"
#include "res/dialogs/DtcLookup.h"
#include "ui/controls/FlashMovie.h"
#include "ui/textwindow/MessageBoxes.h"

namespace {

constexpr int kComboItemHeight = 25;
constexpr int kLeastDropWidth = 200;

MovieCopy g_movieCopy({L"~_dlook", L"~_look"});

} // namespace

CDlgDtcLookup::CDlgDtcLookup(const CWindow* parent, Path brandFolder, std::string brandName)
    : CResizingDialog(IDD_DTC_LOOKUP, parent), m_brandFolder(std::move(brandFolder)), m_brandName(std::move(brandName))
{
    SetBackground(L"dtclookup", IDB_DTC_LOOKUP_BACKGROUND);
    SetMinTrackSize({640, 480});
    for (const int id : {IDC_TITLE_MINIMIZE, IDC_TITLE_MAXIMIZE, IDC_TITLE_CLOSE, IDCANCEL})
        AddControl(id, ANCHOR_RIGHT);
    AddControl(IDC_LOOKUP_CODE, ANCHOR_GROW_WIDTH);
    AddControl(IDC_LOOKUP_PICTURE, ANCHOR_GROW_WIDTH | ANCHOR_GROW_HEIGHT);
}

void CDlgDtcLookup::DoDataExchange()
{
    m_btnTitle1.SubclassDlgItem(IDC_TITLE_MINIMIZE, *this);
    m_btnTitle2.SubclassDlgItem(IDC_TITLE_MAXIMIZE, *this);
    m_btnTitle3.SubclassDlgItem(IDC_TITLE_CLOSE, *this);
    m_lblCategory.SubclassDlgItem(IDC_LOOKUP_CATEGORY_LABEL, *this);
    m_cbCategory.SubclassDlgItem(IDC_LOOKUP_CATEGORY, *this);
    m_lblCode.SubclassDlgItem(IDC_LOOKUP_CODE_LABEL, *this);
    m_cbCode.SubclassDlgItem(IDC_LOOKUP_CODE, *this);
    m_btnCancel.SubclassDlgItem(IDCANCEL, *this);
    m_lblPicture.SubclassDlgItem(IDC_LOOKUP_PICTURE, *this);
    m_listFiles.SubclassDlgItem(IDC_LOOKUP_FILES, *this);
}

bool CDlgDtcLookup::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CDlgDtcLookup> kRoutes[] = {
        {IDC_LOOKUP_CATEGORY, CBN_SELCHANGE, &CDlgDtcLookup::OnCategoryChange},
        {IDC_LOOKUP_CODE, CBN_SELCHANGE, &CDlgDtcLookup::OnOK},
        {IDC_LOOKUP_FILES, NM_DBLCLK, &CDlgDtcLookup::OnListDblClk},
    };
    return RouteCommand(*this, kRoutes, command) || CResizingDialog::OnCmdMsg(command);
}

bool CDlgDtcLookup::OnInitDialog()
{
    CResizingDialog::OnInitDialog();
    InitControls();
    PlacePicture();
    CenterWindow();

    for (const DtcCategory& category : LoadCarCategories(m_brandFolder, m_bConnectorMode))
        m_cbCategory.SetItemData(m_cbCategory.AddString(category.name), static_cast<LPARAM>(category.id));
    m_cbCategory.SetCurSel(0);
    FillDtcCombo();
    OnOK();
    return true;
}

void CDlgDtcLookup::InitControls()
{
    m_fontButton = CFont::Variant(GetFont(), 22, FW_HEAVY);
    m_fontLabel = CFont::Variant(GetFont(), 15, FW_HEAVY);
    m_fontCombo = CFont::Variant(GetFont(), 24, FW_HEAVY);

    m_btnTitle1.SetBitmaps(kMinimizeButton, DrawMode::OwnSize);
    m_btnTitle2.SetBitmaps(kMaximizeButton, DrawMode::OwnSize);
    m_btnTitle3.SetBitmaps(kCloseButton, DrawMode::OwnSize);
    m_btnCancel.SetBitmaps(kPushButton, DrawMode::Stretch);
    m_btnCancel.SetFont(m_fontButton.Get());
    SetButtonTextFromLib(m_btnCancel, IDT_EXIT);

    SetWindowText(m_brandName + LoadText(IDT_COLUMN_CODE));
    m_lblCategory.SetWindowText(LoadText(IDT_SELECT_VEHICLE));
    m_lblCode.SetWindowText(LoadText(IDT_COLUMN_CODE));
    m_lblCategory.SetFont(m_fontLabel.Get());
    m_lblCode.SetFont(m_fontLabel.Get());
    m_listFiles.InsertColumn(0, "FILE", std::max(80, m_listFiles.GetWindowRect().Width() - 25));

    for (CFitComboBox* const combo : {&m_cbCategory, &m_cbCode}) {
        combo->SetFont(m_fontCombo.Get());
        combo->SendMessage(CB_SETITEMHEIGHT, -1, kComboItemHeight);
    }
    if (m_bConnectorMode) {
        CRect widened = m_cbCode.GetRectInParent();
        widened.left = m_lblCode.GetRectInParent().left;
        m_lblCode.SetVisible(false);
        m_cbCode.MoveWindow(widened);
    } else {
        m_cbCode.SetOption(true);
        m_cbCode.SetExtents(kLeastDropWidth, m_fontCombo.Get());
    }
}

// The movie takes all the room below the buttons, up to a thin edge.
void CDlgDtcLookup::PlacePicture()
{
    constexpr int kBelowButtons = 20;
    constexpr int kEdge = 3;
    const CRect client = GetClientRect();
    CRect frame = m_lblPicture.GetRectInParent();
    frame.top = std::max<int>(frame.top, GetDlgItem(IDOK).GetRectInParent().bottom + kBelowButtons);
    frame.right = client.right - kEdge;
    frame.bottom = client.bottom - kEdge;
    m_lblPicture.MoveWindow(frame);
    if (m_flash.HasWindow())
        m_flash.MoveWindow(frame);
}

std::string CDlgDtcLookup::SelectedCategory() const
{
    const int selected = m_cbCategory.GetCurSel();
    return selected < 0 ? "" : DtcCategoryText(static_cast<DtcId>(m_cbCategory.GetItemData(selected)));
}

// Selects the first entry. False when there should be entries and are none.
bool CDlgDtcLookup::FillDtcCombo()
{
    m_cbCode.SetFocus();
    m_cbCode.ResetContent();
    m_cbCode.GetSecondTexts().clear();
    m_keys.clear();

    const std::string category = SelectedCategory();
    if (category.empty() || (category == kConnectorCategory && !m_bConnectorMode))
        return true;
    if (category == kConnectorCategory) {
        for (const DtcEntry& connector : LoadConnectors(m_brandFolder).value_or(std::vector<DtcEntry>())) {
            m_cbCode.AddString(connector.name);
            m_keys.push_back(Format("%04X", connector.id & 0xFFFF));
        }
    } else {
        for (const auto& [code, description] : ListDtcMovies(m_brandFolder, category)) {
            m_cbCode.AddString(code);
            m_cbCode.GetSecondTexts().push_back(code + " " + description);
            m_keys.push_back(code);
        }
    }
    m_cbCode.SetCurSel(0);
    return !m_keys.empty();
}

void CDlgDtcLookup::OnCategoryChange()
{
    if (FillDtcCombo())
        OnOK();
    else
        ReportNoMovie();
}

void CDlgDtcLookup::OnOK()
{
    const int selected = m_cbCode.GetCurSel();
    if (selected < 0 || selected >= std::ssize(m_keys))
        return;
    TemporaryFile copy =
        g_movieCopy.Make(FindDtcMovie(DtcLibraryFolder(m_brandFolder), SelectedCategory(), m_keys[selected]));
    if (!copy)
        return ReportNoMovie();
    ShowFlash(copy.GetPath());
    m_movieCopy = std::move(copy);
}

void CDlgDtcLookup::OnListDblClk()
{
    const int row = m_listFiles.GetSelectedRow();
    if (row < 0)
        return;
    const std::string name = m_listFiles.GetItemText(row, 0);
    const Path movie = DtcLibraryFolder(m_brandFolder) + ToWide(name);
    if (IsSafeFileName(name) && IsFile(movie))
        ShowFlash(movie);
    else
        ReportNoMovie();
}

void CDlgDtcLookup::ShowFlash(const Path& movie)
{
    PlayFlashMovie(m_flash, *this, movie, m_lblPicture.GetRectInParent());
    if (!EqualsNoCase(movie, m_movieCopy.GetPath()))
        m_movieCopy.Reset();
    m_lblPicture.SetVisible(!m_flash.HasWindow());
    m_flash.SetVisible(true);
    m_flash.SetScaleMode(CShockwaveFlash::kExactFit);
    m_flash.Play();
}

void CDlgDtcLookup::ReportNoMovie()
{
    // The last movie must not pass for that of the new choice.
    m_flash.SetVisible(false);
    m_movieCopy.Reset();
    m_lblPicture.SetVisible(true);
    MessageBoxById(this, m_bConnectorMode ? IDT_NO_CONNECTOR_PICTURE : IDT_NO_HELP_MOVIE);
}

void CDlgDtcLookup::OnSize(UINT type, CSize client)
{
    CResizingDialog::OnSize(type, client);
    if (type != SIZE_MINIMIZED)
        m_flash.MoveWindow(m_lblPicture.GetRectInParent());
}

void CDlgDtcLookup::MaximizeRestore()
{
    const bool maximize = !IsZoomed();
    m_bDragMove = !maximize;
    m_btnTitle2.SetBitmaps(maximize ? kRestoreButton : kMaximizeButton, DrawMode::OwnSize);
    ShowWindow(maximize ? SW_SHOWMAXIMIZED : SW_RESTORE);
}

void CDlgDtcLookup::OnLButtonDblClk(UINT keys, CPoint point)
{
    MaximizeRestore();
    CResizingDialog::OnLButtonDblClk(keys, point);
}

std::vector<SkinSlice> CDlgDtcLookup::SliceBackground(CSize picture, CSize client) const
{
    return SliceTitledPicture(picture, client, {.fixedTitle = {270, 27}, .stretchedTitle = 26, .bodyTop = 27});
}
