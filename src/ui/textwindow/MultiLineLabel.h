// The text of the text window: lines stacked on the parent's skin, each wrapped at the label's width.
#pragma once

#include "ui/controls/SelfDrawnStatic.h"
#include "ui/textwindow/LineBreaking.h"

class CMultiLineLabel : public CSelfDrawnStatic
{
public:
    static constexpr int kMaxWidth = 600;

    // Splits the text at its breaks and measures what it needs, at no more than the given width.
    void SetText(std::string_view text, int maxWidth = kMaxWidth);
    CSize GetTextSize() const { return m_sizeText; }
    HFONT GetTextFont() const { return m_font.Get(); }

    // For paging: the owner breaks the text to the label's present size and shows it from a line on.
    std::vector<std::string> BreakToFit(std::string_view text, bool chinese, bool joinLines) const;
    int GetLinesPerPage() const;
    void ShowLines(std::vector<std::string> lines);
    const std::vector<std::string>& GetLines() const { return m_lines; }

protected:
    void PreSubclassWindow() override;
    void Draw(CDC& dc, const CRect& client) override;

private:
    std::vector<std::string> Wrap(const CDC& dc, const std::string& line, int width) const;

    CFont m_font;
    int m_nTextHeight = 0;
    int m_nAverageWidth = 0;
    int m_nLineStep = 1;
    std::vector<std::string> m_lines;
    CSize m_sizeText;
};
