// The system's print dialog, and the device context of a printer.
#pragma once

#include "platform/DeviceContext.h"
#include "platform/Window.h"

#include <optional>
#include <string>

using PrinterHandle = Owned<HDC, DeleteDC>;

// Runs the print dialog, modal to the owner's window, which may belong to another thread. Nothing when it is cancelled
// or the thread is told to quit; an empty handle when it is accepted and still has no printer to give.
std::optional<PrinterHandle> ChoosePrinter(const CWindow& owner);

class CPrinterDC : public CDC
{
public:
    explicit CPrinterDC(PrinterHandle printer) : CDC(printer.Get()), m_printer(std::move(printer)) {}

    CSize GetPageSize() const { return {GetDeviceCaps(m_hDC, HORZRES), GetDeviceCaps(m_hDC, VERTRES)}; }
    int GetDotsPerInch() const { return GetDeviceCaps(m_hDC, LOGPIXELSY); }
    std::wstring GetFaceName() const;

    bool StartDocument(const std::wstring& name);
    bool EndDoc() { return ::EndDoc(m_hDC) > 0; }
    void AbortDoc() { ::AbortDoc(m_hDC); }
    bool StartPage() { return ::StartPage(m_hDC) > 0; }
    bool EndPage() { return ::EndPage(m_hDC) > 0; }

private:
    PrinterHandle m_printer;
};
