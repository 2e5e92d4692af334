#include "platform/Printer.h"

#include <commdlg.h>

namespace {

bool IsQuitting()
{
    MSG message;
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
}

} // namespace

std::optional<PrinterHandle> ChoosePrinter(const CWindow& owner)
{
    if (IsQuitting())
        return std::nullopt;

    // A report is always printed whole, and its copies are the driver's business.
    PRINTDLGW dialog{.lStructSize = sizeof dialog,
                     .hwndOwner = GetAncestor(owner.Handle(), GA_ROOT),
                     .Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE |
                              PD_USEDEVMODECOPIESANDCOLLATE};
    const bool accepted = PrintDlgW(&dialog);
    const Owned<HGLOBAL, GlobalFree> settings(dialog.hDevMode), names(dialog.hDevNames);
    PrinterHandle printer(dialog.hDC);
    if (!accepted || IsQuitting())
        return std::nullopt;
    return printer;
}

std::wstring CPrinterDC::GetFaceName() const
{
    wchar_t face[LF_FACESIZE]{};
    GetTextFaceW(m_hDC, LF_FACESIZE, face);
    return face;
}

bool CPrinterDC::StartDocument(const std::wstring& name)
{
    const DOCINFOW document{.cbSize = sizeof document, .lpszDocName = name.c_str()};
    return StartDocW(m_hDC, &document) > 0;
}
