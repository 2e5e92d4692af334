// Leads a started document from page to page: the same heading on each, its number at the foot, and tables that go
// on overleaf.
#pragma once

#include "records/reports/ReportData.h"
#include "records/reports/ReportPrinter.h"

constexpr char kEmptyLine[] = "  ";
constexpr float kDataStreamColumns[] = {1.f / 12, 7.f / 12, 5.f / 24, 1.f / 8}; // number, name, value and unit

struct ReportLine
{
    std::string text = kEmptyLine;
    bool isTitle = false;
};

using ReportLines = std::vector<ReportLine>;

inline ReportLine TitleLine(std::string text)
{
    return {std::move(text), true};
}

ReportLines DeviceHeading(); // what most reports have at the top of every page

enum class PageNumbers
{
    None,
    Tight, // .1.
    Spaced // . 1 .
};

class ReportPages
{
public:
    explicit ReportPages(CReportPrinter& printer, ReportLines heading = {}, PageNumbers numbers = PageNumbers::Tight)
        : m_printer(printer), m_heading(std::move(heading)), m_numbers(numbers)
    {}

    bool NextPage(); // after one failure there are no more pages
    bool IsOnPage() const { return m_onPage; }
    void LinesOut(const ReportLines& lines);
    // Numbers the rows from 1 and prints that many of their texts. A row taller than a page is cut. False when a
    // page fails.
    bool RowsOut(const std::vector<TestRow>& rows, std::size_t texts, const CReportPrinter::Cells& overleafHeader = {});
    bool Finish(); // ends the document; false when any of it has failed

private:
    void EndPage();

    CReportPrinter& m_printer;
    const ReportLines m_heading;
    const PageNumbers m_numbers;
    int m_page = 0;
    bool m_onPage = false;
    bool m_failed = false;
};
