#include "tests/support/FilePrinter.h"

#include "platform/Unicode.h"
#include "tests/support/Installation.h"
#include "tests/support/StandIn.h"
#include "tools/printer/PrinterSetup.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr char kConvert[] =
    R"sh(cd "$(dirname "$0")" && ps2pdf - job.pdf && pdftotext -layout job.pdf job.new && mv job.new job.txt)sh";

// A prefix gets its printer once, and keeps it for as long as the test program runs.
const ScratchFolder& Tray()
{
    static const ScratchFolder tray;
    static const bool installed = InstallFilePrinter(L"sh '" + UnixPath(tray.Write(L"convert", kConvert)) + L"'");
    EXPECT_TRUE(installed) << "the file printer could not be installed";
    return tray;
}

} // namespace

int Printout::Count(std::string_view text) const
{
    int count = 0;
    for (const std::string& page : pages) {
        for (std::size_t at = page.find(text); at != page.npos; at = page.find(text, at + 1))
            ++count;
    }
    return count;
}

FilePrinter::FilePrinter()
{
    RemoveFile(Tray() / L"job.txt");
}

PrinterHandle FilePrinter::Open()
{
    return PrinterHandle(CreateDCW(L"WINSPOOL", kFilePrinterName, nullptr, nullptr));
}

RemoteWindow FilePrinter::FindPrintDialog()
{
    return FindDialog({cmb4, rad1, IDOK});
}

Printout FilePrinter::Take(const std::string& name) const
{
    EXPECT_TRUE(Eventually([] { return IsFile(Tray() / L"job.txt"); })) << "nothing was printed";
    std::string text = Tray().Read(L"job.txt");
    RemoveFile(Tray() / L"job.txt");
    if (const Path shots = EnvironmentValue(L"KAVRO_SHOTS"); !shots.empty() && MakeFolders(shots))
        CopyWholeFile(Tray() / L"job.pdf", shots + L"\\" + ToWide(name) + L".pdf");

    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
    Printout printout;
    for (std::size_t start = 0, end; (end = text.find('\f', start)) != text.npos; start = end + 1)
        printout.pages.push_back(text.substr(start, end - start));
    return printout;
}
