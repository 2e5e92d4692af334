// kavro-printer COMMAND: gives the Wine prefix a default printer whose jobs go to a Unix shell command.
#include "tools/printer/PrinterSetup.h"

#include <cstdio>

int wmain(int count, wchar_t** arguments)
{
    if (count == 2 && InstallFilePrinter(arguments[1]))
        return 0;
    std::fputs(count == 2 ? "The printer could not be installed.\n" : "usage: kavro-printer COMMAND\n", stderr);
    return 1;
}
