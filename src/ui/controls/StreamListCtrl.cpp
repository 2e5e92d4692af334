/*
 * Shows rows of live values with little work per change and colours them as they are drawn.
 * SetLiveValue stores a text and at most invalidates one cell; the list later fetches the text
 * through OnReflected and OnGetDispInfo. Custom draw comes the same way and asks IsOutOfRange,
 * which finds the limits through the row map and the global document. The row map must therefore
 * match the document's rows, and the stored values must be dropped when the list is emptied. Mouse
 * messages build the tooltip from the same cells and record.
 */
#include "ui/controls/StreamListCtrl.h"

#include "foundation/library/TextLookup.h"
#include "platform/Unicode.h"
#include "res/Pictures.h"
#include "res/TextIds.h"
#include "ui/controls/CtrlFont.h"
#include "ui/controls/PaletteBitmap.h"
#include "ui/controls/RangeCheck.h"
#include "ui/dialogs/SkinPicture.h"

namespace {

constexpr COLORREF kEvenRowColor = RGB(128, 128, 192);
constexpr COLORREF kOutOfRangeColor = RGB(255, 0, 0);
// The one column that takes live values and is checked against the limits.
constexpr int kValueColumn = 1;

} // namespace

void CStreamListCtrl::EnableTooltips(bool on)
{
    m_bTooltips = on;
    m_tooltip.SendMessage(TTM_ACTIVATE, on);
}

// The row must not be negative. Storage grows on demand: with 3 entries, a value for row 7 makes
// 8, and rows 3 to 6 stay without one.
void CStreamListCtrl::SetLiveValue(int row, std::string_view text)
{
    if (row >= std::ssize(m_liveValues))
        m_liveValues.resize(row + 1);
    // No earlier value means that the cell still holds plain text, so it is switched once to text
    // on request. From then on a repaint is enough to bring up the new value.
    if (!std::exchange(m_liveValues[row], ToWide(text))) {
        const LVITEMW cell{.iSubItem = kValueColumn, .pszText = LPSTR_TEXTCALLBACKW};
        // GetCountPerPage counts whole rows only, and the sum takes in the partly visible one
        // below: with top 10 and 20 per page, rows 10 to 30 are repainted.
        SendMessage(LVM_SETITEMTEXTW, row, &cell);
    } else if (const int top = GetTopIndex(); row >= top && row <= top + GetCountPerPage()) {
        // The message reads its input from the rectangle: the wanted area in left, the column in
        // top.
        CRect cell(LVIR_BOUNDS, kValueColumn, 0, 0);
        SendMessage(LVM_GETSUBITEMRECT, row, &cell);
        InvalidateRect(cell);
    }
}

void CStreamListCtrl::OnGetDispInfo(LVITEMW& cell) const
{
    // The list owns the buffer, and lstrcpynW cuts a longer text to it, terminator included. Rows
    // without a stored entry leave the cell as it came.
    if ((cell.mask & LVIF_TEXT) && cell.iSubItem == kValueColumn && cell.iItem < std::ssize(m_liveValues))
        lstrcpynW(cell.pszText, m_liveValues[cell.iItem].value_or(L"").c_str(), cell.cchTextMax);
}

void CStreamListCtrl::EnableBackground(bool on)
{
    if (std::exchange(m_bBackground, on) == on)
        return;
    // Buffering has to change before the repaint, since it would hide the picture.
    UpdateBuffering();
    Invalidate();
}

void CStreamListCtrl::SetBackgroundFile(Path file)
{
    m_strBackground = std::move(file);
    if (m_bBackground)
        Invalidate();
}

bool CStreamListCtrl::SubclassHeader(bool on)
{
    // A header that is already attached counts as success, so the call can be repeated.
    if (on)
        return m_header.HasWindow() || m_header.SubclassWindow(GetHeader().Handle());
    m_header.UnsubclassWindow();
    return true;
}

void CStreamListCtrl::SetHeaderColors(COLORREF background, COLORREF text, unsigned flags)
{
    m_header.SetColors(background, text, flags);
}

// The document's rows are replaced before the list is refilled, so a paint in between may find the map out of date.
const DataStreamItem* CStreamListCtrl::RecordOf(int row) const
{
    // The cast turns a negative row into a huge number, so one comparison rejects both ends.
    // Negative entries of the map fail the size test below in the same way.
    if (!m_bRangeCheck || !g_pDoc || static_cast<std::size_t>(row) >= m_rowMap.size())
        return nullptr;
    const auto index = static_cast<std::size_t>(m_rowMap[row]);
    return index < g_pDoc->m_pDsItems.size() ? &g_pDoc->m_pDsItems[index] : nullptr;
}

// Judges the text in the cell, which for a live value comes back through OnGetDispInfo, and not a
// number kept elsewhere.
bool CStreamListCtrl::IsOutOfRange(int row) const
{
    const DataStreamItem* const record = RecordOf(row);
    return record && GetColumnCount() > kValueColumn && IsValueOutOfRange(*record, GetItemText(row, kValueColumn));
}

std::string CStreamListCtrl::GetRowTooltip(int row) const
{
    std::string text;
    if (!m_bTooltips)
        return text;
    // Each line brings its own line break in front, so the text starts with an empty line. The
    // range is added only while range checking is on, because RecordOf gives nothing otherwise.
    for (int column = 0; column < GetColumnCount(); ++column)
        text += "\r\n" + GetColumnTitle(column) + ":" + GetItemText(row, column);
    if (const DataStreamItem* const record = RecordOf(row))
        text += "\r\n" + LoadText(IDT_STANDARD_RANGE) + ":" + record->Min + " - " + record->Max;
    return text;
}

void CStreamListCtrl::SetTooltipText(std::string_view text)
{
    // Read before SetTip, so that the width, margins and font are set only for a tooltip that had
    // no window yet.
    const bool isNew = !m_tooltip.HasWindow();
    if (!isNew && text == m_tooltipText)
        return; // a tip that is showing would blink
    m_tooltipText = text;
    m_tooltip.SetTip(*this, text);
    if (isNew) {
        const CRect margins(0, 0, 100, 50);
        // A maximum width is also what makes a tooltip break its text into lines.
        m_tooltip.SendMessage(TTM_SETMAXTIPWIDTH, 0, 400);
        m_tooltip.SendMessage(TTM_SETMARGIN, 0, &margins);
        SetCtrlFont(m_tooltip, 72, 48, FW_HEAVY);
    }
}

bool CStreamListCtrl::DrawBackground(CDC& dc, std::optional<CRect> rect) const
{
    const SkinPicture picture = LoadSkinPicture(m_strBackground);
    if (!picture)
        return false;
    const SkinSlice whole[] = {
        {.target = {{}, rect.value_or(GetWindowRect()).Size()}, .source = {{}, picture->GetSize()}}};
    DrawSkinSlices(dc, *picture, whole);
    return true;
}

void CStreamListCtrl::DrawFrame(int margin, COLORREF color, int width)
{
    // The repaint goes first: the frame is drawn straight on the client area, and repainting
    // afterwards would wipe it out.
    RedrawWindow();
    CClientDC dc(*this);
    DrawDottedRect(dc, GetClientRect().Inflated(-margin, -margin), color, width);
}

void CStreamListCtrl::DrawDottedRect(CDC& dc, const CRect& rect, COLORREF color, int width)
{
    const CPen pen(PS_DOT, width, color);
    const auto selected = dc.Select(pen);
    // The first corner is repeated at the end, because Polyline does not close the outline.
    const CPoint outline[] = {rect.TopLeft(), CPoint(rect.right, rect.top), rect.BottomRight(),
                              CPoint(rect.left, rect.bottom), rect.TopLeft()};
    dc.Polyline(outline);
}

void CStreamListCtrl::DrawCheckImage(int row, CDC& dc, const CRect& rect) const
{
    if (!m_bRangeCheck || row < 0)
        return;
    const CRect icon = GetItemRect(row, LVIR_ICON);
    CPaletteBitmap image;
    image.CopyBitmap(CBitmap::FromResource(GetCheck(row) ? IDB_CHECKED : IDB_UNCHECKED), {},
                     icon.IsEmpty() ? CRect(0, 0, 32, rect.Height() - 4) : icon);
    image.DrawTransparent(dc, rect.left, rect.top + 2, RGB(255, 255, 255));
}

// Values change many times a second, so the list draws off screen whatever styles its user sets. The exception
// is a background picture, which that way of drawing would cover.
void CStreamListCtrl::UpdateBuffering()
{
    // Goes past this class's WindowProc, which takes this very style out of the mask. The mask
    // names one style, so the others stay as they are.
    DefWindowProc(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_DOUBLEBUFFER, m_bBackground ? 0 : LVS_EX_DOUBLEBUFFER);
}

LRESULT CStreamListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A mask of 0 means all styles, so it is written out in full before the buffering bit is
    // removed, giving 0xFFFEFFFF.
    if (message == LVM_SETEXTENDEDLISTVIEWSTYLE)
        return DefWindowProc(message, (wParam ? wParam : ~DWORD{}) & ~DWORD{LVS_EX_DOUBLEBUFFER}, lParam);
    // A value left over would make SetLiveValue take a refilled row for one that already asks for
    // its text, and the new value would not appear.
    if (message == LVM_DELETEALLITEMS)
        m_liveValues.clear();
    if (message == WM_SIZE && m_bBackground)
        Invalidate(); // the picture stretches with the list
    return CListCtrl::WindowProc(message, wParam, lParam);
}

bool CStreamListCtrl::OnReflected(Command& command)
{
    if (command.code == static_cast<UINT>(LVN_GETDISPINFOW)) {
        OnGetDispInfo(command.As<NMLVDISPINFOW>().item);
        return true;
    }
    if (command.code != static_cast<UINT>(NM_CUSTOMDRAW))
        return false;
    command.result = OnCustomDraw(command.As<NMLVCUSTOMDRAW>());
    return true;
}

// Drawing descends by stages: the answer to the first asks for a call per row, the answer to that
// for a call per cell. Without either answer the cell colours would not be reached.
LRESULT CStreamListCtrl::OnCustomDraw(NMLVCUSTOMDRAW& draw) const
{
    const int row = static_cast<int>(draw.nmcd.dwItemSpec);
    const COLORREF stripe = row % 2 ? kGroundColor : kEvenRowColor;
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        draw.clrTextBk = stripe;
        return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        draw.clrTextBk = stripe;
        if (m_bRangeCheck) {
            const bool isRed = draw.iSubItem == kValueColumn && IsOutOfRange(row);
            draw.clrText = isRed ? kOutOfRangeColor : RGB(0, 0, 0);
            // The highlight has a text colour of its own, so a red value is left out of it.
            // The state is handed on from cell to cell, and has to be put back for the next one.
            if (isRed)
                draw.nmcd.uItemState &= ~CDIS_SELECTED;
            else if (GetItemState(row, LVIS_SELECTED))
                draw.nmcd.uItemState |= CDIS_SELECTED;
        }
        return CDRF_DODEFAULT;
    default:
        return CDRF_DODEFAULT;
    }
}

bool CStreamListCtrl::OnEraseBkgnd(CDC& dc)
{
    // Without a picture, or when it cannot be loaded, the list erases in its usual way.
    return (m_bBackground && DrawBackground(dc)) || Default();
}

void CStreamListCtrl::UpdateTooltip(CPoint point)
{
    // Away from the rows, or with tooltips off, the row is -1 and the last text stays.
    if (const int row = m_bTooltips ? SubItemHitTest(point).iItem : -1; row >= 0)
        SetTooltipText(GetRowTooltip(row));
}

void CStreamListCtrl::OnLButtonDown(UINT, CPoint point)
{
    UpdateTooltip(point);
    Default();
}

void CStreamListCtrl::OnMouseMove(UINT, CPoint point)
{
    UpdateTooltip(point);
    Default();
}
