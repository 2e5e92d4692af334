// The printouts that fill whole pages: a text file, a bitmap and a waveform.
#include "platform/SystemMessageBox.h"
#include "records/graph/GraphDrawing.h"
#include "records/graph/GraphScale.h"
#include "records/reports/ReportData.h"
#include "records/reports/ReportLayout.h"
#include "records/reports/ReportPages.h"

#include <algorithm>

namespace {

constexpr int kBottomGap = 10;
constexpr int kGridColumns = 5;
// Used for the grid as well as the scale, so that lines and labels agree.
constexpr int kGridRows = 10;

} // namespace

bool CReportPrinter::PrintFile(const Path& path)
{
    return path.find(L".bmp") != Path::npos ? PrintBitmap(path) : PrintTextFile(path);
}

bool CReportPrinter::PrintTextFile(const Path& path)
{
    // Read before the document starts, so a file that cannot be opened starts none.
    const std::optional<std::string> content = ReadWholeFile(path);
    if (!content) {
        SystemMessageBox(nullptr, ToText(path) + " file Open failed!", kDeviceName, MB_ICONWARNING);
        return false;
    }

    const auto font = m_dc.Select(m_fontTable);
    const int height = m_dc.GetTextMetrics().tmHeight;
    const auto widthOf = [this](std::string_view character) { return m_dc.GetTextExtent(character).cx; };

    ReportPages pages(*this);
    if (!StartDoc())
        return false;
    if (!content->empty() && pages.NextPage())
        TitleOut(path);
    for (const std::string& line : SplitLines(*content)) {
        std::string_view rest = line;
        // A do loop, since an empty line must still take up its height on the page.
        do {
            if (height + kBottomGap > RoomForRows() - m_nMarginBottom)
                pages.NextPage();
            // Covers a failed NextPage as well as a first page that was not opened; Finish then
            // gives the result.
            if (!pages.IsOnPage())
                return pages.Finish();
            // At least one character is taken while there is text, so the loop ends even on a very
            // narrow page.
            const std::size_t length = FittingLength(rest, m_rcPrint.Width(), widthOf);
            m_dc.TextOut({m_rcPrint.left, m_nCursor}, rest.substr(0, length));
            m_nCursor += height;
            rest.remove_prefix(length);
        } while (!rest.empty());
    }
    return pages.Finish();
}

bool CReportPrinter::PrintBitmap(const Path& name)
{
    const CBitmap bitmap(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    // The bitmap is checked before a document exists, and a failed StartPage has already aborted
    // it, so there is nothing to close here.
    if (!bitmap || !StartDoc() || !StartPage())
        return false;
    TitleOut(name);

    const CSize size = bitmap.GetSize();
    const CSize room(m_rcPrint.Width() - m_rcPrint.top - m_nMarginBottom,
                     m_rcPrint.Height() - m_rcPrint.left - m_nMarginRight - kBottomGap);
    // Each side is limited on its own: 2000 by 500 in a room of 1000 by 800 is drawn 1000 by 500.
    // A picture smaller than the room keeps its size.
    const CSize drawn(std::min(size.cx, room.cx), std::min(size.cy, room.cy));
    m_dc.StretchBlt({{(room.cx - drawn.cx) / 2, m_nCursor}, drawn}, CMemoryDC(nullptr, bitmap.Get()), {{}, size});
    m_nCursor += drawn.cy;

    const bool ended = EndPage();
    // EndDoc is called even if the page has failed.
    return EndDoc() && ended;
}

void CReportPrinter::PrintWaveform(std::string_view title, std::string_view subtitle, std::span<const float> samples)
{
    SubTitleOut(title);
    SubTitleOut(subtitle);

    constexpr int kArrowRoom = 3;
    const int bottom = m_rcPrint.Height() - m_nMarginBottom;
    const CRect box(m_rcPrint.left + kArrowRoom, m_nCursor, m_rcPrint.right, bottom - kBottomGap - kArrowRoom);
    DrawGrid(m_dc, box, kGridColumns, kGridRows, {.lines = RGB(0, 0, 0), .axes = RGB(0, 0, 0)});
    DrawWaveform(box, samples);
    // The rest of the page counts as used, so the rule that EndPage draws runs along the bottom.
    m_nCursor = bottom;
}

void CReportPrinter::DrawWaveform(const CRect& box, std::span<const float> samples)
{
    // minmax needs at least one element, so no samples count as a range from 0 to 0.
    const auto [lowest, highest] = samples.empty() ? std::ranges::minmax_result<float>{} : std::ranges::minmax(samples);
    const GraphScale scale(lowest, highest, kGridRows);
    const int rowHeight = box.Height() / kGridRows;

    const auto font = m_dc.Select(m_fontTable);
    for (int line = 1; line < kGridRows; ++line) {
        const std::string label = Format(" %.2f ", scale.Base() + static_cast<float>(line - 1) * scale.Step());
        DrawTextUpTo(m_dc, {box.left + m_dc.GetTextExtent(label).cx + 15, box.bottom - rowHeight * line + 7}, label);
    }

    // However few the samples, they take the whole width.
    const double step =
        static_cast<double>(box.Width()) / static_cast<double>(std::max<std::size_t>(samples.size(), 1));
    std::vector<CPoint> curve;
    for (const float sample : samples) {
        // curve.size() is still this sample's index: four samples over a width of 1000 stand at 0,
        // 250, 500 and 750.
        curve.emplace_back(box.left + static_cast<int>(static_cast<double>(curve.size()) * step),
                           box.bottom - scale.Height(sample, rowHeight));
    }
    m_dc.Polyline(curve);
}
