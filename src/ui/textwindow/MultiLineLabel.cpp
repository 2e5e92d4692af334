#include "ui/textwindow/MultiLineLabel.h"

#include "platform/Unicode.h"

#include <algorithm>

namespace {

constexpr int kFontHeight = -15;
constexpr int kMarginX = 15;
constexpr int kMarginY = 20;
constexpr int kLineGap = 5;

std::function<int(wchar_t)> MeasureOn(const CDC& dc)
{
    return [&dc](wchar_t c) { return dc.GetTextExtent(std::wstring_view(&c, 1)).cx; };
}

} // namespace

void CMultiLineLabel::PreSubclassWindow()
{
    CSelfDrawnStatic::PreSubclassWindow();
    m_font = CFont::Variant(GetFont(), kFontHeight, FW_NORMAL);

    CClientDC dc(*this);
    const auto font = dc.Select(m_font);
    const TEXTMETRICW metrics = dc.GetTextMetrics();
    m_nTextHeight = metrics.tmHeight + metrics.tmExternalLeading;
    m_nAverageWidth = metrics.tmAveCharWidth;
    m_nLineStep = metrics.tmHeight + kLineGap;
}

// Not left to DrawText, which would cut off a word that is longer than the line.
std::vector<std::string> CMultiLineLabel::Wrap(const CDC& dc, const std::string& line, int width) const
{
    if (dc.GetTextExtent(line).cx <= width - 2 * kMarginX)
        return {line};
    return BreakTextLines(line, {.width = width - 2 * kMarginX, .measure = MeasureOn(dc)});
}

void CMultiLineLabel::SetText(std::string_view text, int maxWidth)
{
    ShowLines(SplitAtBreaks(ReplaceText(text, "\t", " ")));

    CClientDC dc(*this);
    const auto font = dc.Select(m_font);
    int widest = 0;
    std::size_t longest = 0;
    int rows = 0;
    for (const std::string& line : m_lines) {
        widest = std::max<int>(widest, dc.GetTextExtent(line).cx);
        longest = std::max(longest, line.size());
        rows += static_cast<int>(Wrap(dc, line, maxWidth).size());
    }
    // A line of narrow letters still gets the room of as many average ones, so that short texts do not crowd.
    widest = std::max<int>(widest, static_cast<int>(longest) * m_nAverageWidth);
    // The gaps are reserved for as many lines as would fit the text's own height at the line step.
    const int height = rows * m_nTextHeight;
    m_sizeText = {widest + 2 * kMarginX, height + kLineGap * ((height + m_nLineStep - 1) / m_nLineStep) + 2 * kMarginY};
}

std::vector<std::string> CMultiLineLabel::BreakToFit(std::string_view text, bool chinese, bool joinLines) const
{
    CClientDC dc(*this);
    const auto font = dc.Select(m_font);
    return BreakTextLines(text, {GetClientRect().Width() - 2 * kMarginX, MeasureOn(dc), chinese, joinLines});
}

int CMultiLineLabel::GetLinesPerPage() const
{
    return std::max(1, (GetClientRect().Height() - kMarginY) / m_nLineStep);
}

void CMultiLineLabel::ShowLines(std::vector<std::string> lines)
{
    m_lines = std::move(lines);

    // The window text is for screen readers.
    std::wstring text;
    for (const std::string& line : m_lines)
        text += (text.empty() ? L"" : L"\n") + ToWide(line);
    SetWindowText(text);
    Invalidate(false);
}

void CMultiLineLabel::Draw(CDC& dc, const CRect& client)
{
    DrawParentBackground(*this, dc);
    const auto font = dc.Select(m_font);
    dc.SetBkMode(TRANSPARENT);

    const int rows = GetLinesPerPage();
    int row = 0;
    for (auto line = m_lines.begin(); line != m_lines.end() && row < rows; ++line) {
        for (const std::string& piece : Wrap(dc, *line, client.Width())) {
            if (row < rows)
                dc.TextOut({kMarginX, kMarginY + row++ * m_nLineStep}, piece);
        }
    }
}
