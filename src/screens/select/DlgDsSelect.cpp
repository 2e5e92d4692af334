#include "screens/select/DlgDsSelect.h"

#include "foundation/library/DiagnoseFiles.h"
#include "foundation/library/TextLookup.h"
#include "foundation/link/ShareMem.h"
#include "platform/Text.h"
#include "res/dialogs/StreamSelect.h"
#include "res/TextIds.h"
#include "screens/select/StreamSelectRequest.h"

#include <algorithm>

namespace {

constexpr CRecordDialog::Button kButtons[] = {
    {IDC_SELECT_ALL, IDT_CHECK_ALL}, {IDC_SELECT_OK, IDT_OK}, {IDCANCEL, IDT_BACK}, {IDC_SELECT_HELP}};

constexpr int kColumnChecks[] = {IDC_SELECT_COLUMN1, IDC_SELECT_COLUMN2, IDC_SELECT_COLUMN3, IDC_SELECT_COLUMN4,
                                 IDC_SELECT_COLUMN5, IDC_SELECT_COLUMN6, IDC_SELECT_COLUMN7};
constexpr int kColumnCount = std::size(kColumnChecks);
constexpr int kCheckTop = 23;
constexpr CSize kCheckSize{14, 14};
constexpr std::size_t kLongestName = 199;

constexpr UINT_PTR kSyncTimer = 1;
constexpr UINT kSyncIntervalMs = 100;

std::string NotFoundText(TextId id)
{
    return Format("ID %.2X %.2X %.2X %.2X not found!", id >> 24, id >> 16 & 0xFF, id >> 8 & 0xFF, id & 0xFF);
}

} // namespace

CDlgDsSelect::CDlgDsSelect() : CRecordDialog(IDD_STREAM_SELECT, IDT_STREAM_SELECT_TITLE, kButtons) {}

bool CDlgDsSelect::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CDlgDsSelect> kRoutes[] = {
        {IDC_SELECT_OK, BN_CLICKED, &CDlgDsSelect::OnOkButton},
        {IDC_SELECT_ALL, BN_CLICKED, &CDlgDsSelect::OnAll}, // first, as its id lies among the boxes'
        {IDC_SELECT_COLUMN1, IDC_SELECT_COLUMN7, BN_CLICKED, &CDlgDsSelect::OnColumnCheck},
        {IDC_SELECT_HELP, BN_CLICKED, &CDlgDsSelect::OnHelp},
    };
    return RouteCommand(*this, kRoutes, command) || CRecordDialog::OnCmdMsg(command);
}

bool CDlgDsSelect::OnInitDialog()
{
    CRecordDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_SELECT_LIST, *this);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    m_listSize = m_list.GetWindowRect().Size();
    return false;
}

void CDlgDsSelect::Reset()
{
    KillTimer(kSyncTimer);
    m_bFilled = m_bAllChecked = false;
    m_list.DeleteAllItems();
}

void CDlgDsSelect::DisableCommands()
{
    Enable(IDC_SELECT_ALL, false);
    Enable(IDC_SELECT_OK, false);
    KillTimer(kSyncTimer);
}

void CDlgDsSelect::FillFromRequest()
{
    if (std::exchange(m_bFilled, true))
        return;
    const StreamSelectRequest request = ParseStreamSelectRequest(ShareMemPacket());
    const TextLibHandle names = SearchIdOpenFile(g_diagnoseFile.szDataStream);
    for (int row = 0; row < std::ssize(request.ids); ++row) {
        const TextId id = request.ids[row];
        m_list.InsertItem(row, CutText(GetTextFromStream(id, names).value_or(NotFoundText(id)), kLongestName));
        m_list.SetCheck(row, request.checked[row]);
    }

    FitColumns();
    m_list.CheckOverflow();
    m_list.ScrollToItem(std::min(request.firstRow, m_list.GetItemCount()));
    LayoutColumnChecks();
    SetTimer(kSyncTimer, kSyncIntervalMs);
}

void CDlgDsSelect::FillNumbered(int count)
{
    for (int row = 0; row < count; ++row) {
        std::wstring text = L"项目：" + std::to_wstring(row); // which not every code page can hold
        const LVITEMW item{.mask = LVIF_TEXT, .iItem = row, .pszText = text.data()};
        m_list.SendMessage(LVM_INSERTITEMW, 0, &item);
    }
    FitColumns();
    LayoutColumnChecks();
    SetTimer(kSyncTimer, kSyncIntervalMs);
}

// The boxes go by the list's pages, so the list gets a height at which a column holds exactly one page.
void CDlgDsSelect::FitColumns()
{
    const auto left = [this](int row) { return m_list.GetItemRect(row).left; };
    const int rowHeight = m_list.GetItemCount() > 0 ? m_list.GetItemRect(0).Height() : 0;
    for (int less = 0; less < rowHeight; ++less) {
        m_list.Resize({m_listSize.cx, m_listSize.cy - less});
        const int page = m_list.GetRowsPerPage();
        if (page >= m_list.GetItemCount() || (left(page - 1) == left(0) && left(page) > left(0)))
            break;
    }
}

void CDlgDsSelect::LayoutColumnChecks()
{
    const CPoint topRow = ScreenToClient(m_list.ClientToScreen(m_list.GetItemRect(m_list.GetTopIndex()).TopLeft()));
    for (int column = 0; column < kColumnCount; ++column) {
        const CWindow box = GetDlgItem(kColumnChecks[column]);
        const CRect place({topRow.x + 1 + column * m_list.GetColumnWidth(0), kCheckTop}, kCheckSize);
        if (box.GetRectInParent() != place)
            box.MoveWindow(place);
        box.SetVisible(true);
    }
}

// The list tells nobody when it scrolls, or when it settles on its columns' width.
void CDlgDsSelect::OnTimer(UINT_PTR)
{
    LayoutColumnChecks();
    SyncColumnChecks();
}

void CDlgDsSelect::SyncColumnChecks()
{
    for (int column = 0; column < kColumnCount; ++column) {
        const int row = FirstRowOfColumn(column);
        CheckDlgButton(m_hWnd, kColumnChecks[column], row < m_list.GetItemCount() && m_list.GetCheck(row));
    }
}

void CDlgDsSelect::CheckRows(int first, int count, bool checked)
{
    for (int row = first; row < std::min(first + count, m_list.GetItemCount()); ++row)
        m_list.SetCheck(row, checked);
}

void CDlgDsSelect::OnColumnCheck(Command& command)
{
    const int column = static_cast<int>(std::ranges::find(kColumnChecks, command.id) - kColumnChecks);
    if (column < kColumnCount)
        CheckRows(FirstRowOfColumn(column), m_list.GetRowsPerPage(), IsDlgButtonChecked(m_hWnd, command.id));
}

void CDlgDsSelect::OnAll()
{
    m_bAllChecked = !m_bAllChecked;
    CheckRows(0, m_list.GetItemCount(), m_bAllChecked);
}

// A highlighted row counts as checked.
void CDlgDsSelect::OnOkButton()
{
    std::vector<bool> checked;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (m_list.GetItemState(row, LVIS_SELECTED))
            m_list.SetCheck(row, true);
        checked.push_back(m_list.GetCheck(row));
    }
    if (std::ranges::count(checked, true) > 0)
        Answer(StreamSelectReply(m_list.GetTopIndex(), checked));
}

void CDlgDsSelect::OnCancel()
{
    Answer(StreamSelectCancelReply(m_list.GetItemCount()));
}

void CDlgDsSelect::Answer(Bytes reply)
{
    SetVisible(false);
    KillTimer(kSyncTimer);
    ShareMemReply(SPT_STREAM_SELECT_ID, reply);
}

void CDlgDsSelect::OnHelp()
{
    ShowHelp(IDT_HELP_STREAM_SELECT, g_szSystemhLib.Get());
}
