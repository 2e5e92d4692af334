#include "platform/ListControls.h"

#include "platform/Unicode.h"

namespace {

// These controls never tell a text's length, so the buffer grows until the text leaves room in it.
std::wstring ReadWideText(const std::function<void(wchar_t* buffer, int size)>& read)
{
    for (std::wstring buffer(256, L'\0');; buffer.assign(buffer.size() * 4, L'\0')) {
        read(buffer.data(), static_cast<int>(buffer.size()));
        if (const std::wstring_view text = buffer.c_str(); text.size() + 1 < buffer.size())
            return std::wstring(text);
    }
}

std::string ReadText(const std::function<void(wchar_t* buffer, int size)>& read)
{
    return ToText(ReadWideText(read));
}

std::string HeaderText(const CWindow& header, int index)
{
    return ReadText([&](wchar_t* buffer, int size) {
        HDITEMW item{.mask = HDI_TEXT, .pszText = buffer, .cchTextMax = size};
        header.SendMessage(HDM_GETITEMW, index, &item);
    });
}

} // namespace

int CComboBox::InsertString(int index, std::string_view text)
{
    return InsertString(index, ToWide(text));
}

int CComboBox::InsertString(int index, const std::wstring& text)
{
    return static_cast<int>(SendMessage(CB_INSERTSTRING, index, text.c_str()));
}

std::string CComboBox::GetItemText(int index) const
{
    return ToText(GetWideItemText(index));
}

std::wstring CComboBox::GetWideItemText(int index) const
{
    const LRESULT length = SendMessage(CB_GETLBTEXTLEN, index);
    if (length <= 0)
        return {};
    std::wstring text(length, L'\0');
    SendMessage(CB_GETLBTEXT, index, text.data());
    return text.c_str();
}

std::string CHeaderCtrl::GetItemText(int index) const
{
    return HeaderText(*this, index);
}

int CHeaderCtrl::GetItemFormat(int index) const
{
    HDITEMW item{.mask = HDI_FORMAT};
    SendMessage(HDM_GETITEMW, index, &item);
    return item.fmt;
}

void CHeaderCtrl::SetItemFormat(int index, int format)
{
    const HDITEMW item{.mask = HDI_FORMAT, .fmt = format};
    SendMessage(HDM_SETITEMW, index, &item);
}

int CListCtrl::InsertColumn(int column, std::string_view title, int width, int format)
{
    std::wstring wide = ToWide(title);
    const LVCOLUMNW item{.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT, .fmt = format, .cx = width, .pszText = wide.data()};
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMNW, column, &item));
}

void CListCtrl::DeleteAllColumns()
{
    for (int column = GetColumnCount() - 1; column >= 0; --column)
        SendMessage(LVM_DELETECOLUMN, column);
}

std::string CListCtrl::GetColumnTitle(int column) const
{
    return HeaderText(GetHeader(), column);
}

int CListCtrl::InsertItem(int row, std::string_view text, int image)
{
    std::wstring wide = ToWide(text);
    const LVITEMW item{.mask = LVIF_TEXT | LVIF_IMAGE, .iItem = row, .pszText = wide.data(), .iImage = image};
    return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, &item));
}

int CListCtrl::AddRow(const std::vector<std::string>& cells)
{
    const int row = InsertItem(GetItemCount(), cells.empty() ? "" : cells.front());
    for (std::size_t column = 1; column < cells.size(); ++column)
        SetItemText(row, static_cast<int>(column), cells[column]);
    return row;
}

std::string CListCtrl::GetItemText(int row, int column) const
{
    return ReadText([&](wchar_t* buffer, int size) {
        LVITEMW item{.iSubItem = column, .pszText = buffer, .cchTextMax = size};
        SendMessage(LVM_GETITEMTEXTW, row, &item);
    });
}

void CListCtrl::SetItemText(int row, int column, std::string_view text)
{
    std::wstring wide = ToWide(text);
    const LVITEMW item{.iSubItem = column, .pszText = wide.data()};
    SendMessage(LVM_SETITEMTEXTW, row, &item);
}

LPARAM CListCtrl::GetItemData(int row) const
{
    LVITEMW item{.mask = LVIF_PARAM, .iItem = row};
    SendMessage(LVM_GETITEMW, 0, &item);
    return item.lParam;
}

void CListCtrl::SetItemData(int row, LPARAM data)
{
    const LVITEMW item{.mask = LVIF_PARAM, .iItem = row, .lParam = data};
    SendMessage(LVM_SETITEMW, 0, &item);
}

UINT CListCtrl::GetItemState(int row, UINT mask) const
{
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, row, static_cast<LPARAM>(mask)));
}

void CListCtrl::SetItemState(int row, UINT state, UINT mask)
{
    const LVITEMW item{.state = state, .stateMask = mask};
    SendMessage(LVM_SETITEMSTATE, row, &item);
}

CRect CListCtrl::GetItemRect(int row, int part) const
{
    CRect rect(part, 0, 0, 0);
    return SendMessage(LVM_GETITEMRECT, row, &rect) ? rect : CRect();
}

LVHITTESTINFO CListCtrl::SubItemHitTest(CPoint point) const
{
    LVHITTESTINFO hit{.pt = point, .iItem = -1};
    SendMessage(LVM_SUBITEMHITTEST, 0, &hit);
    return hit;
}

HTREEITEM CTreeCtrl::InsertItem(std::string_view text, HTREEITEM parent, LPARAM data, int image, int selectedImage)
{
    return InsertItem(ToWide(text), parent, data, image, selectedImage);
}

HTREEITEM CTreeCtrl::InsertItem(std::wstring text, HTREEITEM parent, LPARAM data, int image, int selectedImage)
{
    TVINSERTSTRUCTW insert{.hParent = parent, .hInsertAfter = TVI_LAST};
    insert.item = {.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE,
                   .pszText = text.data(),
                   .iImage = image,
                   .iSelectedImage = selectedImage,
                   .lParam = data};
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMW, 0, &insert));
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const
{
    return ToText(GetWideItemText(item));
}

std::wstring CTreeCtrl::GetWideItemText(HTREEITEM item) const
{
    return ReadWideText([&](wchar_t* buffer, int size) {
        TVITEMW query{.mask = TVIF_TEXT, .hItem = item, .pszText = buffer, .cchTextMax = size};
        SendMessage(TVM_GETITEMW, 0, &query);
    });
}

LPARAM CTreeCtrl::GetItemData(HTREEITEM item) const
{
    TVITEMW query{.mask = TVIF_PARAM, .hItem = item};
    SendMessage(TVM_GETITEMW, 0, &query);
    return query.lParam;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT relation) const
{
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, relation, item));
}
