// The data-stream page: its layout, its frames and its buttons.
#include "screens/stream/ItemDataStream.h"

#include "app/main/VelmiraDlg.h"
#include "document/VelmiraDoc.h"
#include "foundation/library/DiagnoseFiles.h"
#include "foundation/library/TextLookup.h"
#include "foundation/link/ShareMem.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"
#include "res/TextIds.h"
#include "screens/ItemLists.h"
#include "ui/controls/ListColumns.h"
#include "ui/dialogs/RedrawProxy.h"

namespace {

constexpr char kPagingMenuFlag = 'U';
constexpr int kValueMargin = 35;
constexpr int kUnitMargin = 25;
constexpr int kStripColumn = 1;

} // namespace

void CItemDataStream::EnterPage()
{
    m_order = {};
    m_reply.EnterPage();
    m_bExtended = ShareMemType() == SPT_DATASTREAM_EX;
    CItemLiveValues::EnterPage();
    m_pList->SetRowMap({});
    m_pList->EnableRangeCheck(true);

    if (const Path library = g_szSkinLib.Get(); !LibFileExists(library))
        return MainMessageBox(ToText(library) + " file Open failed!", "prompt", MB_ICONWARNING);

    m_szTitle = LoadText(IDT_DATA_STREAM_TITLE);
    ShowMenuButtons();
    m_pOwner->InitButtonInfo(this);
    InsertColumns({GetColumnSetting(*m_pList, "ColA", L"繁体繁体繁体繁体", 13),
                   GetColumnSetting(*m_pList, "ColB", L"繁体繁体繁体", 13),
                   GetColumnSetting(*m_pList, "ColC", L"繁体繁体", 11)});

    for (std::size_t i = 0; i < m_pOwner->m_btnExtra.size(); ++i) {
        if (m_pOwner->GetExtraButtonMask() >> i & 1)
            m_pOwner->m_btnExtra[i].EnableWindow(true);
    }
    ShowPageTitle();
}

void CItemDataStream::ShowMenuButtons()
{
    constexpr TextId kCaptions[] = {IDT_SAVE, IDT_PRINT, IDT_STREAM_PREVIOUS, IDT_STREAM_NEXT};
    const int count = m_pOwner->GetMenuFlag() == kPagingMenuFlag ? 4 : 2;
    for (int i = 0; i < count; ++i)
        SetButtonTextFromLib(m_pOwner->m_btnMenu[i], kCaptions[i]);
    OfferMenuButtons(count);
}

// The diagnosis program names its page through the settings.
void CItemDataStream::ShowPageTitle()
{
    const TextId id = std::strtoul(AppProfile().GetString(kSettings, "DSName").c_str(), nullptr, 16);
    const std::string title = id ? TrimText(LoadText(id, g_diagnoseFile.szTextLib)) : "";
    if (title.empty())
        return;
    m_pOwner->m_stDataStream.SetWindowText(title);
    m_pOwner->m_stDataStream.UpdateWindow();
}

void CItemDataStream::FillFromRequest()
{
    const StreamFrame frame = ParseStreamFrame(ShareMemPayload());
    m_pList->SetVisible(true);
    m_order = RowOrder(frame);
    m_bOrderChanged = false;

    for (const CRedrawProxy noDrawing(*m_pList); const int item : m_order.Items()) {
        const DataStreamItem* const record = GetRecord(item);
        AddRow({record ? record->N : "", frame[item].text, record ? record->U : ""});
    }
    for (int item = 0; item < std::ssize(frame) - kMeterCount; ++item) {
        if (frame[item].id == kStripItemId)
            FillStrip(frame[item].text);
    }

    SetListColumnWidth(*m_pList, VALUE_COLUMN, false, kValueMargin);
    SetListColumnWidth(*m_pList, UNIT_COLUMN, false, kUnitMargin);
    GiveRestToNames();
    m_pList->SetRowMap(m_order.Items());
    ReplyDataStream();
}

void CItemDataStream::FillStrip(const std::string& text)
{
    CListCtrl& strip = m_pOwner->GetDtcList();
    strip.DeleteAllItems();
    strip.ModifyStyle(LVS_TYPEMASK, LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_NOSORTHEADER);
    for (int column = strip.GetColumnCount(); column <= kStripColumn; ++column)
        strip.InsertColumn(column, "        ", 0);
    strip.AddRow({"  ", text});
    FillListColumn(strip, kStripColumn);
}

void CItemDataStream::UpdateStrip(const std::string& text)
{
    CListCtrl& strip = m_pOwner->GetDtcList();
    if (EqualsNoCase(strip.GetItemText(0, kStripColumn), text))
        return;
    strip.SetItemText(0, kStripColumn, text);
    FillListColumn(strip, kStripColumn);
}

void CItemDataStream::UpdateFrame()
{
    const StreamFrame frame = ParseStreamFrame(ShareMemPayload());
    if (frame.size() == g_pDoc->m_pDsItems.size()) {
        UpdateRows(frame);
        UpdateMeters(frame);
        for (int item = 0; item < std::ssize(frame) - kMeterCount; ++item) {
            if (frame[item].id == kStripItemId)
                UpdateStrip(frame[item].text);
        }
    }
    AppendRunningRow(false);
    ReplyDataStream();
}

void CItemDataStream::UpdateRows(const StreamFrame& frame)
{
    const bool reordered = std::exchange(m_bOrderChanged, false);
    if (reordered)
        m_pList->SetRowMap(m_order.Items());

    bool changed = reordered;
    for (int row = 0; row < GetRowCount(); ++row) {
        const DataStreamItem* const record = RecordOfRow(row);
        if (!record)
            continue;
        const std::string& value = frame[m_order.Items()[row]].text;
        if (reordered) {
            SetCell(row, NAME_COLUMN, record->N);
            SetCell(row, VALUE_COLUMN, value);
            SetCell(row, UNIT_COLUMN, record->U);
        }
        changed |= UpdateCell(row, VALUE_COLUMN, value);
        UpdateGraphMark(row, IsChosen(*record));
    }

    // The column only ever grows, so the values stay where the eye expects them.
    if (changed && GetWidestText(VALUE_COLUMN) + kCellPadding > m_pList->GetColumnWidth(VALUE_COLUMN)) {
        SetListColumnWidth(*m_pList, VALUE_COLUMN, false, kValueMargin);
        GiveRestToNames();
    }
}

void CItemDataStream::UpdateMeters(const StreamFrame& frame)
{
    for (int meter = 0; meter < kMeterCount; ++meter) {
        const int item = static_cast<int>(frame.size()) - kMeterCount + meter;
        if (const DataStreamItem* const record = GetRecord(item); record && record->bGraph)
            m_pOwner->SetMeter(meter, MeterAngle(meter, frame[item].text), frame[item].text, record->N);
    }
}

void CItemDataStream::ReplyDataStream()
{
    if (m_bExtended && m_reply.HasMode())
        EnableModeButtons(true);
    ShareMemWrite(m_reply.Take(m_bExtended));
}

bool CItemDataStream::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CItemDataStream> kRoutes[] = {
        {IDC_MAIN_MENU1, IDC_MAIN_MENU9, BN_CLICKED, &CItemDataStream::OnMenuButton},
        {IDC_MAIN_MENU10, BN_CLICKED, &CItemDataStream::OnButton1},
        {IDC_MAIN_ALL, IDC_MAIN_CLR, BN_CLICKED, &CItemDataStream::OnExtraButton},
        {IDC_MAIN_STREAM_LIST, NM_CLICK, &CItemDataStream::OnClickList},
        {IDC_MAIN_STREAM_LIST, NM_DBLCLK, &CItemDataStream::OnListDblClk},
        {IDC_MAIN_STREAM_LIST, LVN_ITEMCHANGED, &CItemDataStream::OnItemChanged},
    };
    return RouteCommand(*this, kRoutes, command) || CItemBase::OnCmdMsg(command);
}

void CItemDataStream::OnMenuButton(Command& command)
{
    switch (command.id) {
    case IDC_MAIN_MENU1:
        return OnSave();
    case IDC_MAIN_MENU2:
        return PrintReport();
    case IDC_MAIN_MENU3:
        return m_reply.SetLeave(LEAVE_MENU3);
    case IDC_MAIN_MENU4:
        return m_reply.SetLeave(LEAVE_MENU4);
    }
}

void CItemDataStream::OnExtraButton(Command& command)
{
    m_pOwner->GetDtcList().DeleteAllItems();
    m_reply.SetLeave(LEAVE_ALL + command.id - IDC_MAIN_ALL);
}

void CItemDataStream::ExitPage()
{
    m_reply.Leave();
    m_pOwner->GetInfoEdit().SetVisible(false);
    ResetDataStreamTitle(TITLE_REPAINT);
    m_pOwner->ShowFlash({}, false, -1, FLASH_DATA_STREAM);
}

void CItemDataStream::OnButton2()
{
    if (m_bExtended)
        SetMode(1);
}

void CItemDataStream::OnButton3()
{
    if (m_bExtended)
        SetMode(2);
}

void CItemDataStream::OnButton4()
{
    if (!m_bExtended)
        OnSave();
}

void CItemDataStream::OnButton5()
{
    if (!m_bExtended)
        PrintReport();
}

void CItemDataStream::OnButton6()
{
    if (m_bExtended)
        OnSave();
    else
        ShowInfo();
}

void CItemDataStream::OnButton7()
{
    if (m_bExtended)
        PrintReport();
}

void CItemDataStream::OnButton8()
{
    if (m_bExtended)
        ShowInfo();
}

void CItemDataStream::SetMode(int mode)
{
    m_reply.SetMode(mode);
    EnableModeButtons(false);
}

void CItemDataStream::EnableModeButtons(bool enable)
{
    EnableButton(1, enable);
    EnableButton(2, enable);
}
