// What the main window does for the display items: the menu and bar buttons, the meters and the movies.
#include "app/main/VelmiraDlg.h"
#include "foundation/ini/IniFile.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"
#include "ui/controls/FlashMovie.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSmallestMeterMove = 0.1f;
constexpr int kLowestLastRow = 5;
constexpr CRect kBannerPlace{133, 40, 433, 90};

// Reads the control's own style bit, so the answer holds while the main window itself is hidden,
// when IsWindowVisible would say no.
bool IsShown(const CWindow& control)
{
    return control.GetStyle() & WS_VISIBLE;
}

} // namespace

void CVelmiraDlg::InitButtonInfo(CItemBase* item)
{
    if (!item)
        return;
    m_pCurItem = item;
    item->RefreshView();
    LayoutMenu(m_nMenuButtonCount);
    PlaceBarButtons();
}

bool CVelmiraDlg::LayoutMenu(int count)
{
    if (!m_bMenuRelayout || count <= 0 || !m_skinLayout)
        return false;
    PlaceMenuButtons(ComputeMenuLayout(m_skinLayout->menuPanel, count));
    return true;
}

void CVelmiraDlg::PlaceMenuButtons(const MenuLayout& layout)
{
    for (std::size_t i = 0; i < layout.buttons.size(); ++i)
        m_btnMenu[i].MoveWindow(layout.buttons[i]);
    // A last row squeezed to 5 or less leaves both buttons where they were.
    if (layout.menu10.Height() > kLowestLastRow) {
        m_btnMenu10.MoveWindow(layout.menu10);
        m_btnFixed.MoveWindow(layout.fixedButton);
    }
}

// While there are any, the DATASTREAM label ends where they begin.
void CVelmiraDlg::PlaceBarButtons()
{
    if (!m_skinLayout)
        return;
    // Counts the shown buttons but places them by index, so the shown ones must be the first in
    // m_btnBar, without gaps.
    const int count = static_cast<int>(std::ranges::count_if(m_btnBar, IsShown));
    const ControlRow row = ComputeBarLayout(*m_skinLayout, count);
    for (int i = 0; i < count; ++i)
        m_btnBar[i].MoveWindow(row[i]);

    // Starts from the full label each time, so that it grows back when bar buttons go.
    CRect label = m_rcDataStream;
    if (count > 0)
        label.right = std::min(label.right, row.first.left);
    m_stDataStream.MoveWindow(label);
}

void CVelmiraDlg::ShowMenuButtons(bool show, int count)
{
    // Runs over all nine, so that buttons past the count are hidden as well.
    for (int i = 0; i < kMenuButtonCount; ++i)
        m_btnMenu[i].SetVisible(show && i < ClampMenuCount(count));
    m_btnMenu10.SetVisible(show);
}

void CVelmiraDlg::EnableMenuButtons(bool enable, int count)
{
    for (const CButtonEx& button : std::span(m_btnMenu).first(ClampMenuCount(count)))
        button.EnableWindow(enable);
}

void CVelmiraDlg::ClearMenuButtons(int count)
{
    for (const CButtonEx& button : std::span(m_btnMenu).first(ClampMenuCount(count)))
        button.SetWindowText("");
}

void CVelmiraDlg::DisableExtraButtons()
{
    for (const CButtonEx& button : m_btnExtra)
        button.EnableWindow(false);
}

bool CVelmiraDlg::SetMeter(int index, float value, const std::string& valueText, const std::string& name)
{
    if (index < 0 || index >= std::ssize(m_meters))
        return false;
    Meter& meter = m_meters[index];

    const std::string caption = name.empty() ? valueText : name + ": " + valueText;
    if (!EqualsNoCase(meter.name.GetWindowText(), caption))
        meter.name.SetWindowText(caption);
    // Compared with what the gauge holds, so a slow drift adds up until it shows: from 5.00, a
    // value of 5.06 is skipped and 5.12 is set.
    if (std::abs(value - meter.gauge.GetValue()) >= kSmallestMeterMove)
        meter.gauge.SetValue(value);
    return true;
}

bool CVelmiraDlg::ShowMeter(int index, bool show)
{
    if (index < 0 || index >= std::ssize(m_meters))
        return false;
    m_meters[index].name.SetVisible(show);
    return true;
}

void CVelmiraDlg::ClearMeters()
{
    for (const int index : {0, 1}) {
        SetMeter(index, 0, "", "");
        ShowMeter(index, false);
    }
}

// Showing makes the caller the owner. Hiding is left to that owner or to 0 and 1, which may hide
// any movie: after a show by 5, a hide by 7 returns false and changes nothing.
bool CVelmiraDlg::ShowFlash(const Path& movie, bool show, int frame, int owner)
{
    if (show) {
        m_nFlashOwner = owner;
        PlayFlashMovie(m_flashPane, *this, movie, m_listMain.GetRectInParent(), frame, IDC_SHOCKWAVEFLASH1);
    } else if (owner != 0 && owner != 1 && owner != m_nFlashOwner) {
        return false;
    }
    // Runs after PlayFlashMovie, so the previous temporary copy is given up only once the new
    // movie has been handed to the pane.
    if (!show || !EqualsNoCase(movie, m_flashCopy.GetPath()))
        m_flashCopy.Reset();
    if (!m_flashPane.HasWindow())
        return true;

    m_flashPane.SetVisible(show);
    m_flashPane.SetWindowPos(HWND_TOP, {}, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (show)
        m_editInfo.SetVisible(false);
    return true;
}

bool CVelmiraDlg::ShowFlashCopy(const Path& movie, int frame, int owner)
{
    TemporaryFile copy = m_flashCopies.Make(movie);
    if (!copy)
        return false;
    const bool shown = ShowFlash(copy.GetPath(), true, frame, owner);
    // Stored only after ShowFlash, which has by then moved the pane off the earlier copy and reset
    // it. Stored sooner, it would drop that copy while the pane was still using it.
    m_flashCopy = std::move(copy);
    return shown;
}

void CVelmiraDlg::CreateBanner()
{
    std::string movie = IniGetString(kSettings, "swffile", "config\\banner.swf", GetProfilePath());
    // One leading slash goes, because the path is taken relative to the program folder.
    if (movie.starts_with('\\') || movie.starts_with('/'))
        movie.erase(0, 1);
    PlayFlashMovie(m_flashBanner, *this, ProgramPath(ToWide(movie, CP_ACP)), kBannerPlace, -1, IDC_SHOCKWAVEFLASH1);
    m_flashBanner.SetWindowText("MyFlash");
}
