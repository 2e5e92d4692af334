/*
 * Draws a report's texts, rules and table rows onto a printer's page, from top to bottom. Titles,
 * subtitles and table rows are drawn at m_nCursor and move it down past themselves; StartPage puts
 * it back to the top. Measuring depends on the font selected in the device context, so a method
 * selects its font before it wraps or measures. The constructor sets up margins, fonts and default
 * columns when there is a printer.
 */
#include "records/reports/ReportPrinter.h"

#include "foundation/language/Language.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/SystemMessageBox.h"
#include "records/reports/ReportData.h"
#include "records/reports/ReportLayout.h"

#include <algorithm>

namespace {

// An "&" in a name or a description is printed like any other character.
constexpr UINT kLineFormat = DT_LEFT | DT_NOPREFIX;
constexpr UINT kHeaderFormat = DT_CENTER | DT_NOPREFIX;
// Rows may break at words, while headers and single lines break only at line feeds.
constexpr UINT kRowFormat = DT_WORDBREAK | DT_NOPREFIX;

constexpr int kDefaultColumns = 4;

PrinterHandle AskForPrinter(const CWindow& owner)
{
    std::optional<PrinterHandle> printer = ChoosePrinter(owner);
    // An empty optional passes without a message; only a result without a handle is reported. Both
    // end as an empty handle.
    if (printer && !*printer)
        SystemMessageBox(nullptr, "Not found printer.", kDeviceName, MB_ICONERROR);
    return printer ? std::move(*printer) : PrinterHandle();
}

CFont MakeFont(std::wstring_view face, int height, int weight)
{
    LOGFONTW description{.lfHeight = height,
                         .lfWeight = weight,
                         .lfCharSet = DEFAULT_CHARSET,
                         .lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS};
    SetFontFace(description, face);
    return CFont(description);
}

} // namespace

CReportPrinter::CReportPrinter(const CWindow& owner) : CReportPrinter(AskForPrinter(owner)) {}

CReportPrinter::CReportPrinter(PrinterHandle printer) : m_dc(std::move(printer))
{
    if (IsReady())
        SetupPrinter();
}

void CReportPrinter::SetupPrinter()
{
    const CSize page = m_dc.GetPageSize();
    m_nMarginRight = Millimetres(10);
    m_nMarginBottom = Millimetres(15);
    m_rcPrint = {Millimetres(15), Millimetres(30), page.cx - m_nMarginRight, page.cy - m_nMarginBottom};
    m_anColWidth.assign(kDefaultColumns, m_rcPrint.Width() / kDefaultColumns);

    constexpr int kNarrowPage = 400;
    const auto points = [&](int size) {
        // A point is 1/72 inch: 12 points at 600 dots per inch give 100, and 50 on a narrow page.
        return size * m_dc.GetDotsPerInch() / 72 / (m_rcPrint.Width() < kNarrowPage ? 2 : 1);
    };
    const std::wstring face = m_dc.GetFaceName();
    m_fontTitle = MakeFont(GetCurLanguage() == LANGUAGE_TR ? L"黑体" : face, points(12), FW_HEAVY);
    m_fontSubTitle = MakeFont(face, points(10), FW_MEDIUM);
    m_fontTable = MakeFont(face, points(10), FW_NORMAL);
}

int CReportPrinter::Millimetres(int length) const
{
    // An inch has 254 tenths of a millimetre: 15 mm at 600 dots per inch are 90000 / 254, cut to
    // 354. Dividing last keeps the error below one dot.
    return length * m_dc.GetDotsPerInch() * 10 / 254;
}

bool CReportPrinter::StartDoc()
{
    // The document is named after the program file up to its last dot; without a dot, rfind gives
    // npos and the name stays whole.
    return m_dc.StartDocument(g_szProgramFile.substr(0, g_szProgramFile.rfind(L'.')));
}

bool CReportPrinter::StartPage()
{
    m_nCursor = m_rcPrint.top;
    const bool started = m_dc.StartPage();
    if (!started)
        m_dc.AbortDoc();
    return started;
}

bool CReportPrinter::EndPage()
{
    LineOut(0);
    return m_dc.EndPage();
}

void CReportPrinter::SetColumnWidths(std::span<const float> fractions)
{
    m_anColWidth = ColumnWidths(m_rcPrint.Width(), fractions);
}

std::string CReportPrinter::Wrap(std::string_view text, int width) const
{
    return WrapText(text, width, [this](std::string_view character) { return m_dc.GetTextExtent(character).cx; });
}

int CReportPrinter::TextOutAtCursor(std::wstring_view text)
{
    // Measuring from a rectangle of no height at the cursor gives the box to draw in, and its
    // height is what the callers add to m_nCursor.
    const CRect box = m_dc.MeasureText(text, {m_rcPrint.left, m_nCursor, m_rcPrint.right, m_nCursor}, kLineFormat);
    m_dc.DrawText(text, box, kLineFormat);
    return box.Height();
}

void CReportPrinter::TitleOut(std::string_view text)
{
    TitleOut(ToWide(text));
}

void CReportPrinter::TitleOut(std::wstring_view text)
{
    constexpr int kAroundRule = 10;
    const auto font = m_dc.Select(m_fontTitle);
    // A text 100 high at 700 puts the rule at 810 and the next output at 820.
    m_nCursor += TextOutAtCursor(text) + kAroundRule;
    LineOut(kAroundRule);
}

void CReportPrinter::SubTitleOut(std::string_view text)
{
    constexpr int kGap = 5;
    const auto font = m_dc.Select(m_fontSubTitle);
    // kLineFormat does not break at words, so a long subtitle is wrapped beforehand, with the font
    // already selected.
    m_nCursor += TextOutAtCursor(ToWide(Wrap(text, m_rcPrint.Width()))) + kGap;
}

void CReportPrinter::LineOut(int advance)
{
    m_dc.Line({m_rcPrint.left, m_nCursor}, {m_rcPrint.right, m_nCursor});
    m_nCursor += std::max(advance, 0);
}

void CReportPrinter::FooterOut(std::string_view text)
{
    const auto font = m_dc.Select(m_fontTable); // the printer's own may be too large for the margin
    // The text stands in the bottom margin, below the print area, and the cursor stays where it
    // is.
    m_dc.TextOut({m_rcPrint.right - Millimetres(6), m_rcPrint.bottom}, text);
}

CReportPrinter::Cells CReportPrinter::WrapCells(const Cells& cells) const
{
    Cells wrapped;
    // Cells beyond the last column are dropped. The caller must have selected the table font.
    for (std::size_t column = 0; column < std::min(cells.size(), m_anColWidth.size()); ++column)
        wrapped.push_back(Wrap(cells[column], m_anColWidth[column]));
    return wrapped;
}

int CReportPrinter::BoxHeight(const Cells& texts, UINT format)
{
    int height = 0;
    // The tallest text sets the height of the whole row: 83, with 15 above and below, makes 113.
    for (std::size_t column = 0; column < std::min(texts.size(), m_anColWidth.size()); ++column)
        height = std::max(height, m_dc.MeasureText(texts[column], {0, 0, m_anColWidth[column], 0}, format).Height());
    return height + 2 * kCellAboveAndBelow;
}

// A table ends a top margin short of the bottom one, which leaves room for the headings of a table after it.
int CReportPrinter::RoomForRows() const
{
    // With a print area from 700 to 6700, a cursor at 700 has 5300 left.
    return m_rcPrint.Height() - m_nCursor;
}

// The boxes are open at the bottom: the next row or a rule closes them.
void CReportPrinter::DrawBoxes(const Cells& texts, int height, UINT format)
{
    int left = m_rcPrint.left;
    // Runs over the columns, not the texts, so that a missing text still gets its empty box.
    for (std::size_t column = 0; column < m_anColWidth.size(); ++column) {
        const CRect box({left, m_nCursor}, CSize(kCellLeft + m_anColWidth[column] + kCellRight, height));
        m_dc.Polyline(
            std::array{CPoint(left, box.bottom), box.TopLeft(), CPoint(box.right, box.top), box.BottomRight()});
        if (column < texts.size()) {
            const CRect inside(left + kCellLeft, box.top, box.right - kCellRight, box.bottom);
            m_dc.DrawText(texts[column], inside.Inflated(0, -kCellAboveAndBelow), format);
        }
        left = box.right;
    }
    // Moved after the last column, since the boxes of a row share their top edge.
    m_nCursor += height;
}

void CReportPrinter::ColumnHeaderOut(const Cells& texts)
{
    const auto font = m_dc.Select(m_fontTable);
    DrawBoxes(texts, BoxHeight(texts, kHeaderFormat), kHeaderFormat);
}

bool CReportPrinter::RowOut(const Cells& cells)
{
    const auto font = m_dc.Select(m_fontTable);
    const Cells wrapped = WrapCells(cells);
    const int height = BoxHeight(wrapped, kRowFormat);
    // Decided before anything is drawn, so the caller can take the same cells to a new page.
    if (height > RoomForRows())
        return false;
    DrawBoxes(wrapped, height, kRowFormat);
    return true;
}

void CReportPrinter::CutRowOut(const Cells& cells)
{
    const auto font = m_dc.Select(m_fontTable);
    const Cells wrapped = WrapCells(cells);
    // At least 1, as the next line divides by it.
    const int line = std::max<int>(m_dc.GetTextMetrics().tmHeight, 1);
    // Whole lines, and at least one: a room of 1000 with lines of 83 takes (1000 - 30) / 83 = 11
    // lines, so a box of at most 943.
    const int lines = std::max((RoomForRows() - 2 * kCellAboveAndBelow) / line, 1);
    DrawBoxes(wrapped, std::min(BoxHeight(wrapped, kRowFormat), lines * line + 2 * kCellAboveAndBelow), kRowFormat);
}
