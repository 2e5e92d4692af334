/*
 * Runs a topmost popup with a plain report list on a thread of its own, so that a caller can time
 * how long a frame of live data takes there. The constructor blocks on a promise until the window
 * stands and keeps its handle. From then on each WM_DIAG_REQUEST sent to it makes that thread
 * parse the shared memory, set one cell per row and write a two-byte answer. The destructor ends
 * the message loop and joins the thread.
 */
#include "tests/bench/BareListWindow.h"

#include "foundation/link/ShareMem.h"
#include "platform/ListControls.h"
#include "records/rows/StreamFrame.h"

#include <future>

namespace {

class Frame : public CWnd
{
public:
    CWindow list;
    int rows = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_DIAG_REQUEST)
            return CWnd::WindowProc(message, wParam, lParam);
        const StreamFrame frame = ParseStreamFrame(ShareMemPayload());
        // Goes by the window's own row count, so whatever the frame holds beyond it is ignored.
        for (int row = 0; row < rows; ++row) {
            std::wstring text(frame[row].text.begin(), frame[row].text.end());
            const LVITEMW cell{.iSubItem = 1, .pszText = text.data()};
            list.SendMessage(LVM_SETITEMTEXTW, row, &cell);
        }
        return ShareMemWrite(ByteVector{0, 0});
    }
};

} // namespace

BareListWindow::BareListWindow(const CRect& place, int rows, int fontHeight)
{
    std::promise<HWND> made;
    m_thread = std::thread([&made, place, rows, fontHeight] {
        const CFont font(L"MS Shell Dlg", fontHeight, FW_HEAVY);
        Frame frame;
        frame.CreateEx(WS_EX_TOPMOST, nullptr, WS_POPUP | WS_VISIBLE, place, {});
        CListCtrl list;
        list.CreateEx(0, WC_LISTVIEWW, WS_CHILD | WS_VISIBLE | LVS_REPORT, {{}, place.Size()}, frame);
        list.SetFont(font.Get());
        for (int column = 0; column < 3; ++column)
            list.InsertColumn(column, "Title", place.Width() / 4);
        for (int row = 0; row < rows; ++row)
            list.AddRow({"Name", "0", "Unit"});
        frame.list = CWindow(list.Handle());
        frame.rows = rows;
        list.UnsubclassWindow();

        // Set only when the list is filled, as the constructor returns on it and takes its local
        // promise along; the thread must not touch it afterwards.
        made.set_value(frame.Handle());
        for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;)
            DispatchMessageW(&message);
    });
    m_window = CWindow(made.get_future().get());
}

BareListWindow::~BareListWindow()
{
    // GetMessageW returns 0 for WM_QUIT, which ends the loop and lets the windows be destroyed on
    // the thread that made them.
    m_window.PostMessage(WM_QUIT);
    m_thread.join();
}
