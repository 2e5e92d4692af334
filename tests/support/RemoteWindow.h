// A window of another process, read and operated as a user would. Texts are UTF-8, whatever the language.
#pragma once

#include "platform/Window.h"

#include <functional>
#include <initializer_list>
#include <vector>

class RemoteWindow : public CWindow
{
public:
    using CWindow::CWindow;

    RemoteWindow operator[](int id) const { return RemoteWindow(::GetDlgItem(m_hWnd, id)); }
    std::string Text() const;
    bool IsUsable() const;                                 // shown and enabled, and not behind a modal dialog
    std::vector<COLORREF> Pixels(const CRect& area) const; // as on the screen; the area in client coordinates

    // These wait until the control is usable and fail the test when it never is. They do not wait for the effect.
    void Click() const;
    void Click(CPoint point, bool twice = false) const; // in client coordinates, as the user's input, where shown
    void Type(const std::string& text) const;           // into an edit, after what the edit's thread has queued

    // Wait, and fail the test when the time is up.
    void AwaitText(const std::string& text) const;
    void AwaitHidden() const;

    // For list views.
    int RowCount() const;
    int ColumnCount() const;
    std::string Cell(int row, int column) const;
    std::vector<std::string> Row(int row) const;
    std::vector<std::string> Column(int column) const;
    bool IsChecked(int row) const;
    std::string DescribeRow(int row) const; // for a failure: its selection, focus, mark and icon
    void ClickRow(int row, bool twice = false) const;
    void ClickIcon(int row) const;
    void ClickCheckBox(int row) const;

private:
    bool AwaitUsable() const;
    void AwaitQueueTaken() const;
    CRect RevealRow(int row, int part) const;
};

// The shown dialogs of this desktop that have all these controls, and the topmost of them or no window.
std::vector<RemoteWindow> FindDialogs(std::initializer_list<int> controlIds);
RemoteWindow FindDialog(std::initializer_list<int> controlIds);
// A line for each shown window: its title, and the texts of its labels and buttons (a few, cut short).
std::string DescribeShownWindows();
// For a failure: where the input of the window's thread goes, and the last click with what is now at its point.
std::string DescribeInput(const RemoteWindow& window);
// Presses and releases the left button at a point of the screen, as often as asked, with each press and release
// carrying that point.
void ClickAt(CPoint onScreen, int times = 1);
// Waits for a window to be found, and fails the test when it is not, saying what was shown instead.
RemoteWindow AwaitWindow(const std::string& what, const std::function<RemoteWindow()>& find);
RemoteWindow AwaitDialog(std::initializer_list<int> controlIds);

// Like WaitUntil, with the patience that whole programs need on a busy machine. Once the test has failed it is
// short, since later steps will probably wait in vain.
bool Eventually(const std::function<bool()>& condition);
