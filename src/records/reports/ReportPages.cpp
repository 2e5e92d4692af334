/*
 * Drives a CReportPrinter through the pages of a document that the caller has started. NextPage
 * closes the open page and begins another; RowsOut calls it when a row finds no room, and Finish
 * closes the last page and the document. A failed page sets m_failed, which bars further pages.
 */
#include "records/reports/ReportPages.h"

#include "platform/Text.h"

ReportLines DeviceHeading()
{
    return {TitleLine(kDeviceName), {}, {}};
}

bool ReportPages::NextPage()
{
    EndPage();
    m_onPage = !m_failed && m_printer.StartPage();
    m_failed = !m_onPage;
    if (m_onPage) {
        ++m_page;
        LinesOut(m_heading);
    }
    return m_onPage;
}

void ReportPages::EndPage()
{
    // Does nothing without an open page, as when Finish follows a failed NextPage.
    if (!std::exchange(m_onPage, false))
        return;
    if (m_numbers != PageNumbers::None)
        m_printer.FooterOut(m_numbers == PageNumbers::Spaced ? Format(". %d .", m_page) : Format(".%d.", m_page));
    m_failed = !m_printer.EndPage();
}

void ReportPages::LinesOut(const ReportLines& lines)
{
    for (const ReportLine& line : lines) {
        if (line.isTitle)
            m_printer.TitleOut(line.text);
        else
            m_printer.SubTitleOut(line.text);
    }
}

bool ReportPages::RowsOut(const std::vector<TestRow>& rows, std::size_t texts,
                          const CReportPrinter::Cells& overleafHeader)
{
    int number = 0;
    for (const TestRow& row : rows) {
        CReportPrinter::Cells cells{std::to_string(++number)};
        cells.insert(cells.end(), row.begin(), row.begin() + std::min(texts, row.size()));
        if (m_printer.RowOut(cells))
            continue;
        if (!NextPage())
            return false;
        if (!overleafHeader.empty())
            m_printer.ColumnHeaderOut(overleafHeader);
        // A row that fits the fresh page is printed whole, as CutRowOut takes the smaller of the
        // row's height and the room.
        m_printer.CutRowOut(cells);
    }
    return true;
}

bool ReportPages::Finish()
{
    EndPage();
    // EndDoc comes first so that it is called even after a failed page.
    return m_printer.EndDoc() && !m_failed;
}
