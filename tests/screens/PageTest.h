// The main window with a few live values in its libraries, and ways to read and click its lists.
#pragma once

#include "document/VelmiraDoc.h"
#include "foundation/cipher/FileCipher.h"
#include "platform/Unicode.h"
#include "records/graph/DlgDsGraph.h"
#include "tests/support/Hex.h"
#include "tests/support/MainWindowTest.h"
#include "tests/support/PageRequests.h"

using namespace std::string_literals;
using Texts = std::vector<std::string>;

class PageTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        Open();
        WriteLibrary(L"DSTREAM",
                     {{1, "Battery\0V"s}, {2, "Coolant\0C"s}, {3, "Fan"}, {4, "Engine\0rpm"s}, {5, "Road\0km/h"s}});
        WriteLibrary(L"DSTREAMH", {{1, "12 ~ 15\0Charge it.\\nThen retry."s}});
    }

    // Each row as "cell|cell|cell".
    static Texts Rows(const CListCtrl& list)
    {
        Texts rows(list.GetItemCount());
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (int column = 0; column < std::max(list.GetColumnCount(), 1); ++column)
                rows[row] += (column ? "|" : "") + list.GetItemText(row, column);
        }
        return rows;
    }

    void ClickRow(CListCtrl& list, int row, int part = LVIR_LABEL, UINT code = NM_CLICK) const
    {
        list.SelectRow(row);
        const CRect rect = list.GetItemRect(row, part);
        NMITEMACTIVATE click{.hdr = {list.Handle(), static_cast<UINT_PTR>(list.GetDlgCtrlID()), code},
                             .iItem = row,
                             .ptAction = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}};
        window->SendMessage(WM_NOTIFY, click.hdr.idFrom, &click);
    }

    // Enciphered, with its own name as its content.
    void WriteMovie(const std::string& name) const
    {
        DecipherFile(installation.Write(L"Car\\Motor\\DTCLib\\QUENTARA\\" + ToWide(name) + L".swf", name));
    }

    CStreamListCtrl& Values() const { return window->m_listStream; }
    CStreamListCtrl& Codes() const { return window->m_listDtc; }
    CDlgDsGraph& Graph() const { return *window->m_pDsGraphDlg; }
    bool IsMovieShown() const { return Control(IDC_SHOCKWAVEFLASH1).IsWindowVisible(); }
};
