// The text window's size, the places of its parts, and the paging of an information text.
#include "ui/textwindow/DlgShowTextInfo.h"

#include "foundation/ini/IniFile.h"
#include "foundation/library/TextLookup.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"
#include "ui/controls/FlashMovie.h"

#include <algorithm>

namespace {

constexpr CRect kMargin(15, 30, 20, 15);
constexpr int kButtonBand = 50;
constexpr int kBusyBand = 30;
constexpr int kTextSlack = 30; // also the room for a countdown's extra line
constexpr int kMaxTextHeight = 500;

Path BusyMoviePath()
{
    std::string movie = IniGetString(kSettings, "aniswf", "", GetProfilePath());
    if (movie.starts_with('\\') || movie.starts_with('/'))
        movie.erase(0, 1);
    return ProgramPath(movie.empty() ? L"config\\ani.swf" : ToWide(movie, CP_ACP));
}

} // namespace

std::vector<SkinSlice> CDlgShowTextInfo::SliceBackground(CSize picture, CSize client) const
{
    return SliceTitledPicture(picture, client, {.fixedTitle = {340, 28}, .stretchedTitle = 28, .bodyTop = 34});
}

void CDlgShowTextInfo::LayoutWindow()
{
    m_label.SetText(m_szShowText);
    const CSize needed = m_label.GetTextSize();
    const int busyBand = IsBusyTextStyle(m_nBoxStyle) ? kBusyBand : 0;
    const int aroundText = kMargin.top + busyBand + kButtonBand + m_btnFirst.GetWindowRect().Height() + kMargin.bottom;
    const int tallest = std::min(kMaxTextHeight, GetWorkArea().Height() - aroundText); // the buttons stay in reach

    const CRect text(kMargin.TopLeft(),
                     {std::min<int>(CMultiLineLabel::kMaxWidth, std::max(m_initialLabel.cx, needed.cx)),
                      std::min<int>(tallest, std::max(m_initialLabel.cy, needed.cy + kTextSlack))});
    const CSize window(std::max(m_initialClient.cx, text.right + kMargin.right),
                       std::max<int>(m_initialClient.cy, text.Height() + aroundText));

    const CSize close = m_btnTextClose.GetWindowRect().Size();
    m_btnTextClose.MoveWindow({{window.cx - close.cx - 5, 3}, close});
    m_label.MoveWindow(text);
    Resize(window);
    CenterWindow();
    SetWindowText(m_szShowTitle);

    LayoutBusyAnimation({{text.left, text.bottom}, CSize(text.Width(), busyBand)});
    PlaceButtons();
    m_sbVert.SetVisible(m_nBoxKind == TEXT_INFO);
    m_sbHorz.SetVisible(m_nBoxKind == TEXT_INFO);
    if (m_nBoxKind == TEXT_INFO)
        PageInfoText();
}

void CDlgShowTextInfo::LayoutBusyAnimation(const CRect& band)
{
    if (band.IsEmpty()) {
        if (m_flashBusy.IsPlaying())
            m_flashBusy.Stop();
        m_flashBusy.SetVisible(false);
        return;
    }
    if (!m_flashBusy.HasWindow() && m_flashBusy.Create("MyFlashTimer", WS_CHILD, band, *this, kFlashControlId))
        m_flashBusy.SetMovie(BusyMoviePath());
    m_flashBusy.SetWindowPos(HWND_TOP, band, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_flashBusy.SetScaleMode(CShockwaveFlash::kExactFit);
    m_flashBusy.Play();
}

void CDlgShowTextInfo::PlaceButtons()
{
    const bool hasButtons =
        (m_nBoxKind == TEXT_INFO || m_nBoxKind == TEXT_QUESTION) && HasValidTextStyleButtons(m_nBoxStyle);
    const TextInfoButtonSet set = GetTextInfoButtonSet(hasButtons ? GetTextStyleButtons(m_nBoxStyle) : BUTTONS_NONE);
    const int count = static_cast<int>(set.size());
    const CRect client = GetClientRect();
    const CSize size = m_btnFirst.GetWindowRect().Size();

    int index = 0;
    for (CButtonEx* const button : {&m_btnFirst, &m_btnSecond}) {
        if (index < count) {
            const int gap = (client.Width() - size.cx * count - kMargin.left - kMargin.right) / count;
            const int left = kMargin.left + gap / 2 + index * (size.cx + gap);
            button->MoveWindow({{left, client.bottom - size.cy - kMargin.bottom}, size});
            button->SetText(LoadText(set[index].caption));
        }
        button->SetVisible(index++ < count);
    }
}

void CDlgShowTextInfo::PageInfoText()
{
    constexpr int kThumbLines = 13;
    m_pageLines = m_label.BreakToFit(m_szShowText, GetCurLanguage() == LANGUAGE_CN, m_bJoinLines);
    const int lines = static_cast<int>(m_pageLines.size());
    const int perPage = m_label.GetLinesPerPage();
    const int pageCount = (lines + perPage - 1) / perPage;

    // A thumb longer than the label would stop short of the last lines.
    m_sbVert.SetScrollRange(0, lines - 1, lines <= perPage ? perPage : std::min(pageCount + kThumbLines, perPage));
    m_sbHorz.SetScrollRange(0, 1, 2);

    const CRect text = m_label.GetRectInParent();
    m_sbVert.MoveWindow({{text.right, text.top}, CSize(GetSystemMetrics(SM_CXVSCROLL), text.Height())});
    m_sbHorz.MoveWindow({{text.left, text.bottom}, CSize(text.Width(), GetSystemMetrics(SM_CYHSCROLL))});
    ShowFromLine(0);
}

void CDlgShowTextInfo::ShowFromLine(int line)
{
    m_nTopLine = std::max(0, std::min(line, static_cast<int>(m_pageLines.size()) - 1));
    m_label.ShowLines({m_pageLines.begin() + m_nTopLine, m_pageLines.end()});
    m_sbVert.SetScrollPos(m_nTopLine);
}

void CDlgShowTextInfo::OnVScroll(UINT code, int position, CWindow)
{
    if (m_nBoxKind != TEXT_INFO)
        return;
    const int lastLine = static_cast<int>(m_pageLines.size()) - 1;
    const int perPage = m_label.GetLinesPerPage();
    const int page = m_nTopLine / perPage;

    switch (code) {
    case SB_LINEUP:
        return ShowFromLine(m_nTopLine - 1);
    case SB_LINEDOWN:
        return ShowFromLine(m_nTopLine + 1);
    case SB_PAGEUP:
        return ShowFromLine((page - 1) * perPage);
    case SB_PAGEDOWN:
        return ShowFromLine(std::min(page + 1, lastLine / perPage) * perPage);
    case SB_THUMBTRACK:
        return ShowFromLine(position);
    case SB_TOP:
        return ShowFromLine(0);
    case SB_BOTTOM:
        return ShowFromLine(lastLine);
    }
}
