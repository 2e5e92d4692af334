// A list whose items run down a column and go on in the next. A column is a "page".
#pragma once

#include "platform/ListControls.h"

class CPagedListCtrl : public CListCtrl
{
public:
    int GetRowsPerPage() const; // 0 without items
    // Sideways from the current position, by the number of pages before the item's.
    void ScrollToItem(int item);

    // Whether the full columns need the list's whole width or more.
    void CheckOverflow();
    bool IsOverflow() const { return m_bOverflow; }

private:
    int ItemsWithin(int height) const;

    bool m_bOverflow = false;
};
