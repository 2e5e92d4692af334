/*
 * Lists the trouble codes found in the shared memory, one row each, with texts from the vehicle's
 * libraries. EnterPage sets up the list, decides whether there is a status column, fills the rows
 * and only then fits the columns to them. Each row carries its code's id as item data, and
 * ShowTroubleCodeHelp reads it back to name the movie for a click. Filling sends no answer; that
 * is left to ExitPage.
 */
#include "screens/dtc/ItemDtc.h"

#include "app/main/VelmiraDlg.h"
#include "foundation/library/DiagnoseFiles.h"
#include "foundation/library/TextLookup.h"
#include "foundation/link/ShareMem.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Text.h"
#include "res/TextIds.h"
#include "screens/dtc/TroubleCodeRequest.h"
#include "screens/ItemLists.h"
#include "ui/controls/ListColumns.h"
#include "ui/controls/PaletteBitmap.h"
#include "ui/dialogs/RedrawProxy.h"

namespace {

constexpr std::size_t kCodeLimit = 31;
constexpr std::size_t kTextLimit = 127;
constexpr int kTextMargin = 20;

void WidenToTexts(CListCtrl& list, int column)
{
    // A column is only ever widened here, and a measured width of 0 leaves it as it is.
    const int widest = GetListColumnTextWidth(list, column);
    if (widest > 0 && widest + kCellPadding > list.GetColumnWidth(column))
        list.SetColumnWidth(column, widest + kTextMargin);
}

// Without a picture the list's tiles are removed. A list that accepts a bitmap owns it.
void SetTiledBackground(const CListCtrl& list, const Path& picture)
{
    CPaletteBitmap tile;
    LVBKIMAGEW image{.ulFlags = LVBKIF_SOURCE_NONE};
    if (!picture.empty() && tile.LoadBmpFile(picture))
        image = {.ulFlags = LVBKIF_SOURCE_HBITMAP | LVBKIF_STYLE_TILE, .hbm = tile.Get()};
    // The bitmap stays with "tile" until the list has accepted it. Detach then gives it up, so
    // that it is not freed at the end of this function while the list still draws it.
    if (list.SendMessage(LVM_SETBKIMAGEW, 0, &image))
        tile.Detach();
}

} // namespace

void CItemDtc::EnterPage()
{
    CItemBase::EnterPage();
    // As the strip of a data-stream page, the list may have lost its header.
    m_pList->ModifyStyle(LVS_TYPEMASK | LVS_NOCOLUMNHEADER, LVS_REPORT | LVS_NOSORTHEADER);
    m_pList->EnableTooltips(false);
    m_pOwner->ShowFlash({}, false, -1, FLASH_ANY_OWNER);
    // Without the library of captions the rows are still filled, but the title, columns and menu
    // buttons below are left out.
    if (!LibFileExists(g_szSkinLib.Get()))
        return FillFromRequest();

    m_szTitle = LoadText(IDT_TROUBLE_CODE_TITLE);
    m_pOwner->m_btnMenu[0].SetText(LoadText(IDT_SAVE));
    m_pOwner->m_btnMenu[1].SetText(LoadText(IDT_PRINT));
    OfferMenuButtons(2);

    // Settled before InsertColumns, which goes by it. FitColumns in turn needs the filled rows,
    // since it measures their texts.
    m_bHasStatus = LibFileExists(g_diagnoseFile.szStatusTroubleCode);
    InsertColumns();
    FillFromRequest();
    FitColumns();
    SkinHeader(*m_pList);
    m_pOwner->InitButtonInfo(this);
}

void CItemDtc::InsertColumns()
{
    const int codeWidth = GetColumnSetting(*m_pList, "ColA", L"繁体繁", 13);
    m_pList->InsertColumn(CODE_COLUMN, TrimText(LoadText(IDT_COLUMN_CODE)), codeWidth);
    // The width of 0 is provisional; FitColumns gives the column its real one once the rows are
    // in.
    m_pList->InsertColumn(DESCRIPTION_COLUMN, LoadText(IDT_COLUMN_DESCRIPTION), 0);
    if (m_bHasStatus)
        m_pList->InsertColumn(STATUS_COLUMN, LoadText(IDT_COLUMN_STATUS), codeWidth);
}

// The descriptions take what is left; where that is too little, the list scrolls.
void CItemDtc::FitColumns()
{
    WidenToTexts(*m_pList, CODE_COLUMN);
    WidenToTexts(*m_pList, STATUS_COLUMN);
    // The other two columns must have their final widths by now, because this one gets the
    // remainder.
    FillListColumn(*m_pList, DESCRIPTION_COLUMN);
    WidenToTexts(*m_pList, DESCRIPTION_COLUMN);
}

void CItemDtc::FillFromRequest()
{
    m_pList->SetVisible(true);
    const CRedrawProxy noDrawing(*m_pList);
    // The old rows go first, so the page can be filled again without doubling its codes.
    m_pList->DeleteAllItems();
    const TextLibHandle states = SearchIdOpenFile(g_diagnoseFile.szStatusTroubleCode);
    const TextLibHandle first = SearchIdOpenFile(g_diagnoseFile.szTroubleCode);
    const TextLibHandle second = SearchIdOpenFile(g_diagnoseFile.szTroubleCode1);

    for (const TroubleCode& code : ParseTroubleCodeRequest(ShareMemPayload())) {
        // The second library has precedence over the first. A code in neither is shown by its
        // formatted number with an empty description.
        auto texts = GetTextPairFromStream(code.id, second);
        if (!texts)
            texts = GetTextPairFromStream(code.id, first).value_or(TextPair{FormatTroubleCode(code.id)});

        std::vector cells{CutText(texts->first, kCodeLimit), CutText(texts->second, kTextLimit)};
        // The third cell is added only when the status library opens; a state without a text
        // becomes a blank.
        if (states)
            cells.push_back(CutText(GetTextFromStream(code.statusId, states).value_or(" "), kTextLimit));
        m_pList->SetItemData(m_pList->AddRow(cells), static_cast<LPARAM>(code.id));
    }
}

bool CItemDtc::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CItemDtc> kRoutes[] = {
        {IDC_MAIN_MENU1, IDC_MAIN_MENU9, BN_CLICKED, &CItemDtc::OnMenuButton},
        {IDC_MAIN_MENU10, BN_CLICKED, &CItemDtc::OnButton1},
        {IDC_MAIN_DTC_LIST, NM_CLICK, &CItemDtc::OnListNotify},
        {IDC_MAIN_DTC_LIST, NM_DBLCLK, &CItemDtc::OnListNotify},
    };
    return RouteCommand(*this, kRoutes, command) || CItemBase::OnCmdMsg(command);
}

void CItemDtc::OnMenuButton(Command& command)
{
    // The buttons from the fourth to the ninth are routed here too, but have no case and so do
    // nothing.
    switch (command.id) {
    case IDC_MAIN_MENU1:
        return SaveTroubleCodeSheet();
    case IDC_MAIN_MENU2:
        return PrintDtcList();
    case IDC_MAIN_MENU3:
        return ShowInfo();
    }
}

void CItemDtc::OnListNotify(Command& command)
{
    ShowTroubleCodeHelp();
    command.result = TRUE;
}

void CItemDtc::ShowTroubleCodeHelp()
{
    const int row = m_pList->GetSelectedRow();
    if (row < 0)
        return;
    const auto id = static_cast<TextId>(m_pList->GetItemData(row));
    const std::string code = TrimText(m_pList->GetItemText(row, CODE_COLUMN));
    // The movie's name joins the upper half of the id to the text of the code cell: 0x00120123
    // shown as P0123 gives "0012-P0123". A row with a blank code brings up the background picture
    // instead.
    if (code.empty())
        ShowListBackground();
    else
        ShowHelpMovie(*m_pOwner, Format("%04X-", id >> 16) + code, 0, FLASH_TROUBLE_CODE);
}

bool CItemDtc::ShowListBackground(Path picture)
{
    if (picture.empty())
        picture = AddBackslash(g_szDiagPath) + L"Images\\k0000.bmp";
    const bool exists = IsFile(picture);

    CStreamListCtrl& list = m_pOwner->GetMainList();
    // The picture takes the place of the table, so rows and columns are dropped. When the file
    // does not exist, the list keeps its contents.
    if (exists) {
        list.SetVisible(true);
        list.DeleteAllItems();
        list.DeleteAllColumns();
        list.ModifyStyle(LVS_TYPEMASK, LVS_LIST);
    }
    // The emptied path makes both calls below remove an earlier picture.
    if (!exists)
        picture.clear();
    list.SetBackgroundFile(picture);
    SetTiledBackground(list, picture);
    list.EnableBackground(exists);
    return exists;
}

bool CItemDtc::HasHelpFile()
{
    return LibFileExists(g_diagnoseFile.szHelpTroubleCode);
}

void CItemDtc::ShowInfo()
{
    ShowPageHelp(*m_pOwner, IDT_HELP_TROUBLE_CODES);
}

void CItemDtc::ExitPage()
{
    ShareMemReply(SPT_TROUBLE_CODE_ID, TroubleCodeReply());
}
