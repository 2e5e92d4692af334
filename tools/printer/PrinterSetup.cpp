#include "tools/printer/PrinterSetup.h"

#include <windows.h>
#include <winspool.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr char kDescription[] = R"(*PPD-Adobe: "4.3"
*NickName: "Kavro file printer"
*LanguageLevel: "2"
*ColorDevice: False
*DefaultResolution: 300dpi
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*ImageableArea A4/A4: "0 0 595 842"
*PaperDimension A4/A4: "595 842"
)";

} // namespace

bool InstallFilePrinter(const std::wstring& command)
{
    std::wstring description = (std::filesystem::temp_directory_path() / "kavro.ppd").wstring();
    std::ofstream(std::filesystem::path(description), std::ios::binary) << kDescription;

    std::wstring name = kFilePrinterName, module = L"wineps.drv", processor = L"WinPrint", type = L"RAW";
    std::wstring port = L"|" + command;
    DRIVER_INFO_3W driver{.cVersion = 3,
                          .pName = name.data(),
                          .pDriverPath = module.data(),
                          .pDataFile = description.data(),
                          .pConfigFile = module.data()};
    if (!AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                             APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY))
        return false;

    PRINTER_INFO_2W printer{.pPrinterName = name.data(),
                            .pPortName = port.data(),
                            .pDriverName = name.data(),
                            .pPrintProcessor = processor.data(),
                            .pDatatype = type.data()};
    const HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    return added && ClosePrinter(added) && SetDefaultPrinterW(name.c_str());
}
