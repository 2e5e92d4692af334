// The default printer of the test's own Wine prefix. Its jobs come back as the text of a PDF file.
#pragma once

#include "platform/Printer.h"
#include "tests/support/RemoteWindow.h"

struct Printout
{
    std::vector<std::string> pages; // UTF-8, laid out as on paper, with runs of blanks made one

    int Count(std::string_view text) const; // on all pages
};

class FilePrinter
{
public:
    FilePrinter(); // forgets the jobs of earlier tests

    static PrinterHandle Open(); // without the print dialog
    static RemoteWindow FindPrintDialog();
    static RemoteWindow AwaitPrintDialog() { return AwaitWindow("the print dialog", FindPrintDialog); }

    // Waits for the job. With KAVRO_SHOTS set, its PDF is kept there under this name.
    Printout Take(const std::string& name) const;
};
