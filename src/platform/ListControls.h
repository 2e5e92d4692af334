// The standard controls that hold items: combo box, list view with its header, and tree.
#pragma once

#include "platform/Handle.h"
#include "platform/Wnd.h"

#include <commctrl.h>

#include <vector>

class CImageList : public Owned<HIMAGELIST, ImageList_Destroy>
{
public:
    CImageList() = default;
    CImageList(CSize size, UINT flags) : Owned(ImageList_Create(size.cx, size.cy, flags, 8, 8)) {}

    int Add(HICON icon) { return ImageList_AddIcon(Get(), icon); }
    int Add(HBITMAP bitmap, COLORREF transparent) { return ImageList_AddMasked(Get(), bitmap, transparent); }
};

// Indexes are -1 for none.
class CComboBox : public CWnd
{
public:
    int AddString(std::string_view text) { return InsertString(-1, text); }
    int AddString(const std::wstring& text) { return InsertString(-1, text); }
    int InsertString(int index, std::string_view text);
    int InsertString(int index, const std::wstring& text);
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    std::string GetItemText(int index) const;
    std::wstring GetWideItemText(int index) const;
    LPARAM GetItemData(int index) const { return SendMessage(CB_GETITEMDATA, index); }
    void SetItemData(int index, LPARAM data) { SendMessage(CB_SETITEMDATA, index, data); }
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    void SetCurSel(int index) { SendMessage(CB_SETCURSEL, index); }
};

class CHeaderCtrl : public CWnd
{
public:
    int GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }
    std::string GetItemText(int index) const;
    int GetItemFormat(int index) const;
    void SetItemFormat(int index, int format);
};

class CListCtrl : public CWnd
{
public:
    DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
    void SetExtendedStyle(DWORD style) { SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)); }
    void SetImageList(const CImageList& images, int kind) { SendMessage(LVM_SETIMAGELIST, kind, images.Get()); }
    void SetBkColor(COLORREF color) { SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(color)); }
    void SetTextColor(COLORREF color) { SendMessage(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(color)); }

    CWindow GetHeader() const { return CWindow(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER))); }
    int GetColumnCount() const { return static_cast<int>(GetHeader().SendMessage(HDM_GETITEMCOUNT)); }
    int InsertColumn(int column, std::string_view title, int width, int format = LVCFMT_LEFT);
    void DeleteAllColumns();
    std::string GetColumnTitle(int column) const;
    int GetColumnWidth(int column) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, column)); }
    void SetColumnWidth(int column, int width) { SendMessage(LVM_SETCOLUMNWIDTH, column, MAKELPARAM(width, 0)); }

    int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
    int InsertItem(int row, std::string_view text, int image = I_IMAGENONE);
    int AddRow(const std::vector<std::string>& cells);
    void DeleteAllItems() { SendMessage(LVM_DELETEALLITEMS); }
    std::string GetItemText(int row, int column) const;
    void SetItemText(int row, int column, std::string_view text);
    LPARAM GetItemData(int row) const;
    void SetItemData(int row, LPARAM data);

    UINT GetItemState(int row, UINT mask) const;
    void SetItemState(int row, UINT state, UINT mask);
    bool GetCheck(int row) const { return GetItemState(row, LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2); }
    void SetCheck(int row, bool on) { SetItemState(row, INDEXTOSTATEIMAGEMASK(on ? 2 : 1), LVIS_STATEIMAGEMASK); }
    int GetSelectedRow() const { return static_cast<int>(SendMessage(LVM_GETNEXTITEM, -1, LVNI_SELECTED)); }
    void SelectRow(int row) { SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED); }

    int GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
    int GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }
    void Scroll(CSize pixels) { SendMessage(LVM_SCROLL, pixels.cx, pixels.cy); }
    CRect GetItemRect(int row, int part = LVIR_BOUNDS) const;
    LVHITTESTINFO SubItemHitTest(CPoint point) const;
};

class CTreeCtrl : public CWnd
{
public:
    void SetImageList(const CImageList& images) { SendMessage(TVM_SETIMAGELIST, TVSIL_NORMAL, images.Get()); }

    HTREEITEM InsertItem(std::string_view text, HTREEITEM parent = TVI_ROOT, LPARAM data = 0, int image = 0,
                         int selectedImage = 0);
    HTREEITEM InsertItem(std::wstring text, HTREEITEM parent = TVI_ROOT, LPARAM data = 0, int image = 0,
                         int selectedImage = 0);
    void DeleteAllItems() { SendMessage(TVM_DELETEITEM, 0, TVI_ROOT); }
    std::string GetItemText(HTREEITEM item) const;
    std::wstring GetWideItemText(HTREEITEM item) const;
    LPARAM GetItemData(HTREEITEM item) const;

    // "relation" is one of TVGN_ROOT, TVGN_CHILD, TVGN_NEXT, TVGN_PARENT and so on.
    HTREEITEM GetNextItem(HTREEITEM item, UINT relation) const;
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    void SelectItem(HTREEITEM item) { SendMessage(TVM_SELECTITEM, TVGN_CARET, item); }
    void Expand(HTREEITEM item, UINT action = TVE_EXPAND) { SendMessage(TVM_EXPAND, action, item); }
};
