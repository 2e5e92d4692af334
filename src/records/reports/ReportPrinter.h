// The engine of every printed report. Each output goes below the last one; the caller decides about the pages.
// An object belongs to the thread that made it. Coordinates are the printer's, from the page's top left corner.
#pragma once

#include "platform/File.h"
#include "platform/Printer.h"

#include <vector>

class CReportPrinter
{
public:
    using Cells = std::vector<std::string>; // missing ones are empty

    explicit CReportPrinter(const CWindow& owner); // lets the user choose the printer, in a dialog that it owns
    explicit CReportPrinter(PrinterHandle printer);
    virtual ~CReportPrinter() = default;

    bool IsReady() const { return static_cast<bool>(m_dc); } // otherwise nothing else may be called

    bool StartDoc();
    bool EndDoc() { return m_dc.EndDoc(); }
    virtual bool StartPage(); // aborts the document when it fails
    bool EndPage();           // with a rule that closes the last row

    // As many columns as there are fractions of the page's width, for the next header or row.
    void SetColumnWidths(std::span<const float> fractions);

    void TitleOut(std::string_view text);
    void TitleOut(std::wstring_view text);
    void SubTitleOut(std::string_view text);
    void ColumnHeaderOut(const Cells& texts);
    bool RowOut(const Cells& cells);    // false, and nothing is drawn, when the page has no room for it
    void CutRowOut(const Cells& cells); // as much of the row as there is room for
    void FooterOut(std::string_view text);
    void LineOut(int advance);

    // ReportPrinterPages.cpp. The first three print a document of their own.
    bool PrintFile(const Path& path);
    bool PrintTextFile(const Path& path);
    bool PrintBitmap(const Path& name); // one of the program's resources
    void PrintWaveform(std::string_view title, std::string_view subtitle, std::span<const float> samples);

private:
    void SetupPrinter();
    int Millimetres(int length) const;
    std::string Wrap(std::string_view text, int width) const;
    Cells WrapCells(const Cells& cells) const;
    int TextOutAtCursor(std::wstring_view text); // its height
    int BoxHeight(const Cells& texts, UINT format);
    int RoomForRows() const;
    void DrawBoxes(const Cells& texts, int height, UINT format);
    void DrawWaveform(const CRect& box, std::span<const float> samples);

    CPrinterDC m_dc;
    CRect m_rcPrint; // within the margins
    int m_nMarginRight = 0;
    int m_nMarginBottom = 0;
    int m_nCursor = 0; // where the next output begins
    std::vector<int> m_anColWidth;
    CFont m_fontTitle, m_fontSubTitle, m_fontTable;
};
