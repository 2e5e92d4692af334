/*
 * Contains the longer parts of the edit, scroll bar and tip controls. The edit lets the standard
 * control carry out an insertion first, then compares the text and puts the old one back if the
 * new one is not acceptable, so it need not predict what a paste or an input method will insert.
 */
#include "platform/Controls.h"

#include "platform/Unicode.h"

bool CEdit::Accepts(const std::wstring& text) const
{
    // The limit counts bytes after conversion, so a character that takes two bytes in the code
    // page counts twice.
    return FitsCodePage(text) && (m_byteLimit == 0 || ToText(text).size() <= m_byteLimit);
}

LRESULT CEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Backspace arrives as WM_CHAR too but only removes text. Setting the whole text is not
    // listed, which is why the restoring below is not checked in turn.
    const bool inserts = (message == WM_CHAR && wParam != VK_BACK) || message == WM_IME_CHAR ||
                         message == WM_IME_COMPOSITION || message == WM_PASTE || message == EM_REPLACESEL;
    if (!inserts)
        return CWnd::WindowProc(message, wParam, lParam);

    const std::wstring before = GetWideText();
    DWORD start = 0;
    DWORD end = 0;
    // Must be asked before the standard handler runs, because that moves the selection.
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), &end);

    const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    // An unchanged text passes even if it is unacceptable, as one set by the program may be;
    // otherwise a key without effect would beep.
    if (const std::wstring after = GetWideText(); after != before && !Accepts(after)) {
        SetWindowText(before);
        // Setting the text puts the caret at the start, so the selection is restored after it.
        SetSel(static_cast<int>(start), static_cast<int>(end));
        MessageBeep(MB_OK);
    }
    return result;
}

SCROLLINFO CScrollBar::GetScrollInfo() const
{
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    ::GetScrollInfo(m_hWnd, SB_CTL, &info);
    return info;
}

void CScrollBar::SetScrollRange(int minimum, int maximum, int page)
{
    // The position is not part of the mask and is left to the control. A page shortens the way:
    // with a range of 0 to 99 and a page of 10, the thumb stops at 90.
    const SCROLLINFO info{.cbSize = sizeof info,
                          .fMask = SIF_RANGE | SIF_PAGE,
                          .nMin = minimum,
                          .nMax = maximum,
                          .nPage = static_cast<UINT>(page)};
    ::SetScrollInfo(m_hWnd, SB_CTL, &info, TRUE);
}

void CToolTipCtrl::SetTip(const CWindow& tool, std::string_view text)
{
    // Remembered before the window is made, as it also decides below between adding the tool and
    // changing its text.
    const bool isNew = !HasWindow();
    if (isNew && !CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSW, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, {}, tool))
        return;

    std::wstring wide = ToWide(text);
    // The V2 size leaves out the last member, which common controls before version 6 do not
    // accept. The window and the id together identify the tool, so both messages must fill them in
    // alike.
    const TOOLINFOW info{.cbSize = static_cast<UINT>(TTTOOLINFOW_V2_SIZE),
                         .uFlags = TTF_IDISHWND | TTF_SUBCLASS,
                         .hwnd = tool.Handle(),
                         .uId = reinterpret_cast<UINT_PTR>(tool.Handle()),
                         .lpszText = wide.data()};
    SendMessage(isNew ? TTM_ADDTOOLW : TTM_UPDATETIPTEXTW, 0, &info);
}
