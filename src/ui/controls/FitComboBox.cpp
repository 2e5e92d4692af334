/*
 * Shows the short form of its items while closed and the long form while the list is open.
 * OnReflected catches the opening and closing, and ReplaceTexts swaps the whole content each time,
 * with m_nLastSel carrying the selection across. The long forms come from m_arrSecondTexts, which
 * must match the items in number and order. The class also draws and measures its items.
 */
#include "ui/controls/FitComboBox.h"

#include "platform/Text.h"

#include <algorithm>

namespace {

constexpr int kTextIndent = 3;
constexpr int kMinItemHeight = 25;

// "P0101 Air flow" becomes "P0101"; a text without a blank, or starting with one, stays whole.
std::string ShortForm(const std::string& text)
{
    const std::size_t blank = text.find(' ');
    return blank == 0 || blank == std::string::npos ? text : TrimText(text.substr(0, blank));
}

} // namespace

void CFitComboBox::SetExtents(int minDropWidth, HFONT measureFont)
{
    m_nMinDropWidth = minDropWidth;
    m_measureFont = measureFont;
}

int CFitComboBox::FitDropWidth(int minimum, HFONT font)
{
    const int width = GetWidestItem(font);
    // A width of -1 means that there was no device context to measure with, and the list keeps its
    // width.
    if (width > 0)
        SendMessage(CB_SETDROPPEDWIDTH, std::max(width, minimum));
    return width;
}

int CFitComboBox::GetWidestItem(HFONT font) const
{
    CClientDC dc(*this);
    if (!dc)
        return -1;
    const auto selected = dc.Select(font);
    int widest = 0;
    for (int index = 0, count = GetCount(); index < count; ++index)
        widest = std::max<int>(widest, dc.GetTextExtent(GetWideItemText(index)).cx);
    return widest + GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE);
}

bool CFitComboBox::OnReflected(Command& command)
{
    if (command.code != CBN_DROPDOWN && command.code != CBN_CLOSEUP)
        return false;
    if (m_bShortText && GetCount() > 0)
        command.code == CBN_DROPDOWN ? OnDropDown() : OnCloseUp();
    return true;
}

void CFitComboBox::OnDropDown()
{
    // Saved before the swap, because emptying the box also loses its selection.
    m_nLastSel = GetCurSel();
    if (GetCount() != std::ssize(m_arrSecondTexts))
        return;

    // With two blanks the text matches no item, so the box does not complete it to a long form.
    const std::string text = TrimText(ShortForm(GetWindowText())) + "  ";
    ReplaceTexts(m_arrSecondTexts);
    // CBS_DROPDOWNLIST consists of two bits, one of which is CBS_DROPDOWN, so both must be
    // compared.
    if ((GetStyle() & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST)
        SetCurSel(m_nLastSel); // it has no edit field to keep a text in
    else
        SetWindowText(text);
    FitDropWidth(m_nMinDropWidth, m_measureFont);
}

void CFitComboBox::OnCloseUp()
{
    // Closing without a selected item brings back the one from before the list opened.
    if (const int chosen = GetCurSel(); chosen >= 0)
        m_nLastSel = chosen;

    std::vector<std::string> texts;
    for (int index = 0, count = GetCount(); index < count; ++index)
        texts.push_back(ShortForm(GetItemText(index)));
    ReplaceTexts(texts);
    SetCurSel(m_nLastSel);
}

// The items keep their order and their data words, which are the owner's ids.
void CFitComboBox::ReplaceTexts(const std::vector<std::string>& texts)
{
    // The data words must be collected before ResetContent discards them with the items.
    std::vector<LPARAM> data;
    for (int index = 0; index < std::ssize(texts); ++index)
        data.push_back(GetItemData(index));
    ResetContent();
    for (std::size_t index = 0; index < texts.size(); ++index)
        SetItemData(InsertString(-1, texts[index]), data[index]);
}

bool CFitComboBox::DrawItem(const DRAWITEMSTRUCT& item)
{
    CDC dc(item.hDC);
    const bool selected = item.itemState & ODS_SELECTED;
    const COLORREF color = dc.SetTextColor(selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetTextColor(item.hDC));
    const int mode = dc.SetBkMode(TRANSPARENT);

    CRect rect = item.rcItem;
    dc.FillSolidRect(rect, selected ? GetSysColor(COLOR_HIGHLIGHT) : GetBkColor(item.hDC));
    rect.left += kTextIndent;
    // An id of -1 stands for an empty box, which gets only its background.
    if (const int index = static_cast<int>(item.itemID); index >= 0)
        dc.DrawText(GetWideItemText(index), rect.Inflated(0, 10), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);

    // The device context belongs to the caller, so its mode and colour are put back.
    dc.SetBkMode(mode);
    dc.SetTextColor(color);
    return true;
}

bool CFitComboBox::MeasureItem(MEASUREITEMSTRUCT& item)
{
    // A font height of 16 gives 32, one of 12 gives the minimum of 25. For the id -1, the
    // selection field, the height stays as it came.
    if (static_cast<int>(item.itemID) >= 0)
        item.itemHeight = std::max<int>(2 * CClientDC(*this).GetTextMetrics().tmHeight, kMinItemHeight);
    return true;
}
