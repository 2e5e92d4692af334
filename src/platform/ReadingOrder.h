// The reading order of the text that the program draws and shows. Arabic reads from right to left: where
// that order is not set, a full stop, a colon or a number at the end of a sentence comes out on the wrong side.
#pragma once

#include <windows.h>

#include <string_view>

bool TextReadsRightToLeft();
// The windows of the calling thread take the new order at once; later ones as they are made.
void SetTextReadsRightToLeft(bool rightToLeft);

// The flag that gives DrawText or ExtTextOut the reading order for this text: right to left only for a text
// with letters of such a script, so that numbers, codes and English keep theirs. 0 for left to right.
UINT ReadingOrderFormat(std::wstring_view text);
UINT ReadingOrderOptions(std::wstring_view text);
// For a window's extended style.
DWORD ReadingOrderExStyle();

// The window and every window inside it.
void ApplyReadingOrder(HWND window);
