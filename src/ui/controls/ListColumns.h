// Sizing the columns of a list.
#pragma once

#include "platform/ListControls.h"

// With "fill" the column takes what the others leave of the list's width, plus a margin of 3; without, the width
// of its widest text, if it has any, plus 10. False for a column that does not exist.
bool SetListColumnWidth(CListCtrl& list, int column, bool fill, int margin = 0);

// Fills without the margin, which would give the list a horizontal scroll bar with nothing to scroll to.
void FillListColumn(CListCtrl& list, int column);

// The width of the column's widest text; -1 for a column that does not exist.
int GetListColumnTextWidth(const CListCtrl& list, int column);
