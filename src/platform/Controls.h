// The simple standard controls. Those with items and columns are in ListControls.h.
#pragma once

#include "platform/Wnd.h"

#include <commctrl.h>

class CStatic : public CWnd
{
public:
    // For a static with SS_BITMAP.
    void SetBitmap(CBitmap bitmap)
    {
        SendMessage(STM_SETIMAGE, IMAGE_BITMAP, bitmap.Get());
        m_bitmap = std::move(bitmap);
    }

private:
    CBitmap m_bitmap;
};

class CButton : public CWnd
{
public:
    bool GetCheck() const { return SendMessage(BM_GETCHECK) == BST_CHECKED; }
    void SetCheck(bool checked) { SendMessage(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }
    bool IsPushed() const { return SendMessage(BM_GETSTATE) & BST_PUSHED; }
    void SetPushed(bool pushed) { SendMessage(BM_SETSTATE, pushed); }
};

// Takes only what can be stored: an edit that would leave the text unacceptable is refused with a beep,
// whether it was typed or pasted. Text set by the program is not checked.
class CEdit : public CWnd
{
public:
    // In bytes of the text code page, which is what files and packets hold; 0 for no limit.
    void LimitText(std::size_t bytes) { m_byteLimit = bytes; }
    void SetReadOnly(bool readOnly) { SendMessage(EM_SETREADONLY, readOnly); }
    void SetSel(int start, int end) { SendMessage(EM_SETSEL, start, end); }

protected:
    // The text fits the code page and the limit.
    virtual bool Accepts(const std::wstring& text) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::size_t m_byteLimit = 0;
};

class CScrollBar : public CWnd
{
public:
    SCROLLINFO GetScrollInfo() const;
    void SetScrollRange(int minimum, int maximum, int page);
    int GetScrollPos() const { return GetScrollInfo().nPos; }
    void SetScrollPos(int position) { ::SetScrollPos(m_hWnd, SB_CTL, position, TRUE); }
};

class CProgressCtrl : public CWnd
{
public:
    void SetRange(int minimum, int maximum) { SendMessage(PBM_SETRANGE32, minimum, maximum); }
    void SetPos(int position) { SendMessage(PBM_SETPOS, position); }
};

// One tip for the whole of one window. It watches the mouse there by itself.
class CToolTipCtrl : public CWnd
{
public:
    // Makes the tip on first use; an empty text shows none.
    void SetTip(const CWindow& tool, std::string_view text);
};
