// Loading, copying and saving. The drawing is in PaletteBitmapDrawing.cpp.
#include "ui/controls/PaletteBitmap.h"

#include "platform/Window.h"
#include "ui/controls/BmpFile.h"
#include "ui/controls/PaletteSelection.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxColors = 256;

// BITMAPINFO declares a single colour, but GetDIBits writes a whole table behind the header; this
// gives it room for 256.
struct DibInfo
{
    BITMAPINFO* Get() { return reinterpret_cast<BITMAPINFO*>(this); }

    BITMAPINFOHEADER header;
    RGBQUAD colors[kMaxColors];
};

std::size_t TableSize(const BITMAP& description)
{
    // BITMAP doesn't record how many colours are used, so 0 is passed and the depth alone decides.
    return BmpColorCount(description.bmPlanes * description.bmBitsPixel, 0);
}

} // namespace

bool CPaletteBitmap::LoadBmpFile(const Path& path)
{
    const std::optional<std::string> content = ReadWholeFile(path);
    const std::optional<BmpFile> file = content ? ParseBmpFile(AsBytes(*content)) : std::nullopt;
    if (!file)
        return false;

    DibInfo stored{};
    std::ranges::copy(file->info, reinterpret_cast<std::uint8_t*>(&stored));
    // Two descriptions are needed: "stored" tells SetDIBits how the file's rows are packed,
    // "unpacked" describes the section to create. CreateDIBSection takes no run-length format, so
    // anything but BI_BITFIELDS becomes BI_RGB, and the packed size no longer applies.
    DibInfo unpacked = stored;
    if (unpacked.header.biCompression != BI_BITFIELDS)
        unpacked.header.biCompression = BI_RGB;
    unpacked.header.biSizeImage = 0;

    const CClientDC screen{CWindow()};
    void* bits = nullptr;
    CBitmap loaded(CreateDIBSection(screen.Handle(), unpacked.Get(), DIB_RGB_COLORS, &bits, nullptr, 0));
    // The height is negative in a file whose rows run from the top down, while the number of rows
    // must be positive.
    if (!loaded || !SetDIBits(screen.Handle(), loaded.Get(), 0, std::abs(stored.header.biHeight), file->pixels.data(),
                              stored.Get(), DIB_RGB_COLORS))
        return false;
    // The old picture is given up only here, after everything that can return false.
    Reset(loaded.Detach());
    CreatePaletteFromInfo(*stored.Get());
    return true;
}

bool CPaletteBitmap::LoadResource(int id, bool replaceGrey)
{
    const HMODULE program = GetModuleHandleW(nullptr);
    const wchar_t* const name = MAKEINTRESOURCEW(id);
    // LR_CREATEDIBSECTION keeps the resource's own colour depth. Unlike LoadBmpFile, a failure
    // here has already released the old picture.
    Reset(static_cast<HBITMAP>(LoadImageW(program, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!*this)
        return false;
    // The bitmap handle is not asked for its colours; they are read from the raw resource, which
    // starts with the info header and has no file header.
    const void* const info = LockResource(::LoadResource(program, FindResourceW(program, name, RT_BITMAP)));
    return CreatePaletteFromInfo(*static_cast<const BITMAPINFO*>(info), replaceGrey);
}

bool CPaletteBitmap::CopyBitmap(const CBitmap& source, Part from, Part to)
{
    if (!source)
        return false;
    const CRect part = from.value_or(CRect({}, source.GetSize()));
    // Only the size of "to" matters: the result starts at 0, 0. A source of 100 x 50 copied to a
    // part of 50 x 25 is halved.
    const CSize size = to.value_or(part).Size();

    // In the screen's format: a bitmap of the source's own depth might not fit a device context.
    CBitmap copy = CBitmap::Compatible(CClientDC(CWindow()).Handle(), size);
    {
        // The inner block ends the contexts before the copy is detached, so it is no longer
        // selected in one when the object takes it over.
        CMemoryDC target(nullptr, copy.Get());
        target.SetStretchBltMode(COLORONCOLOR);
        if (!copy || !target.StretchBlt({{}, size}, CMemoryDC(nullptr, source.Get()), part))
            return false;
    }
    Reset(copy.Detach());
    return true;
}

ByteVector CPaletteBitmap::FileImage() const
{
    const ByteVector dib = BitmapToDib(Get(), BI_RGB, GetPalette());
    // GetBitmapInfo can be dereferenced here because a block that isn't empty means BitmapToDib
    // has already described the same bitmap.
    return dib.empty() ? dib : ComposeBmpFile(dib, TableSize(*GetBitmapInfo()));
}

bool CPaletteBitmap::SaveToFile(const Path& path) const
{
    const ByteVector image = FileImage();
    return !image.empty() && WriteWholeFile(path, image);
}

bool CPaletteBitmap::WriteToFile(File& file) const
{
    const ByteVector image = FileImage();
    return !image.empty() && file.Append(image);
}

std::optional<BITMAP> CPaletteBitmap::GetBitmapInfo() const
{
    BITMAP description{};
    return GetObjectW(Get(), sizeof description, &description) ? std::optional(description) : std::nullopt;
}

std::size_t CPaletteBitmap::GetColorCount(const BITMAPINFOHEADER& header)
{
    return BmpColorCount(header.biBitCount, header.biClrUsed);
}

bool CPaletteBitmap::CreatePaletteFromInfo(const BITMAPINFO& info, bool replaceGrey)
{
    const std::size_t count = GetColorCount(info.bmiHeader);
    // No colours, as in a true-colour picture, counts as success with nothing to do; more than 256
    // would overrun the entries below and fails.
    if (count == 0 || count > kMaxColors)
        return count == 0;

    // Laid out like LOGPALETTE, which declares only one entry; 0x300 is the version that Windows
    // expects.
    struct
    {
        WORD version;
        WORD count;
        PALETTEENTRY entries[kMaxColors];
    } palette{0x300, static_cast<WORD>(count)};
    const auto* const table = reinterpret_cast<const RGBQUAD*>(&info.bmiHeader + 1);
    for (std::size_t i = 0; i < count; ++i) {
        COLORREF color = RGB(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue);
        // Only the palette entry takes the button colour; the bitmap's own colour table is not
        // touched.
        if (replaceGrey && color == RGB(192, 192, 192))
            color = GetSysColor(COLOR_BTNFACE);
        palette.entries[i] = {GetRValue(color), GetGValue(color), GetBValue(color), 0};
    }
    m_palette.Reset(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
    return static_cast<bool>(m_palette);
}

ByteVector BitmapToDib(HBITMAP bitmap, DWORD compression, HPALETTE palette)
{
    BITMAP description{};
    // BI_BITFIELDS would need colour masks behind the header, for which infoSize below leaves no
    // room.
    if (compression == BI_BITFIELDS || !GetObjectW(bitmap, sizeof description, &description))
        return {};
    const auto bits = static_cast<WORD>(description.bmPlanes * description.bmBitsPixel);
    const int height = description.bmHeight;
    DibInfo info{{sizeof(BITMAPINFOHEADER), description.bmWidth, height, 1, bits, compression}};

    CClientDC screen{CWindow()};
    // The palette has to stay selected during both GetDIBits calls, which translate the colours
    // through it.
    const PaletteSelection selection(screen, palette);
    // Without a buffer this call fills in only the header, including biSizeImage when the size is
    // known.
    GetDIBits(screen.Handle(), bitmap, 0, height, nullptr, info.Get(), DIB_RGB_COLORS);
    if (info.header.biSizeImage == 0) {
        // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, and (240 + 31) / 32 * 4
        // gives 32 bytes. Compressed rows can turn out longer than plain ones, hence the extra
        // half.
        const DWORD plainSize = (description.bmWidth * bits + 31) / 32 * 4 * height;
        info.header.biSizeImage = compression == BI_RGB ? plainSize : plainSize * 3 / 2;
    }

    const std::size_t infoSize = sizeof info.header + TableSize(description) * sizeof(RGBQUAD);
    ByteVector dib(infoSize + info.header.biSizeImage);
    if (!GetDIBits(screen.Handle(), bitmap, 0, height, dib.data() + infoSize, info.Get(), DIB_RGB_COLORS))
        return {};
    // Copied last, because the call above also fills in the colour table in "info".
    std::copy_n(reinterpret_cast<const std::uint8_t*>(&info), infoSize, dib.begin());
    return dib;
}
