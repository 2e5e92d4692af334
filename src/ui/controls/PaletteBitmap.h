// The picture of a skinned window: a bitmap with the palette of its colour table, and ways to draw it.
#pragma once

#include "platform/DeviceContext.h"
#include "platform/File.h"

#include <optional>

class CPaletteBitmap : public CBitmap
{
public:
    using Part = std::optional<CRect>; // none stands for the whole picture

    CPaletteBitmap() = default;
    explicit CPaletteBitmap(CBitmap bitmap) : CBitmap(std::move(bitmap)) {}

    // A missing or damaged file leaves the object as it was.
    bool LoadBmpFile(const Path& path);
    bool LoadResource(int id, bool replaceGrey = false);
    bool CopyBitmap(const CBitmap& source, Part from = {}, Part to = {}); // without its palette
    bool SaveToFile(const Path& path) const;
    bool WriteToFile(File& file) const;

    // Of "from" only the size counts.
    bool DrawAt(int x, int y, CDC& dc, Part from = {}, DWORD operation = SRCCOPY) const;
    bool DrawStretched(CDC& dc, Part to = {}, Part from = {}, DWORD operation = SRCCOPY) const;
    bool DrawFit(CDC& dc, const CRect& to, COLORREF background, Part from = {}, DWORD operation = SRCCOPY) const;
    // The tiles start at the origin of the device context.
    bool DrawTiled(CDC& dc, const CRect& to, COLORREF background, Part tile = {}, DWORD operation = SRCCOPY) const;
    bool DrawTransparent(CDC& dc, int x, int y, COLORREF key) const;

    bool FillColor(COLORREF color);
    bool DrawTextOn(std::string_view text, const CRect& rect, int height, int width, COLORREF color, UINT format);
    bool DrawIconOn(int x, int y, HICON icon);
    bool DrawBitmapOn(int x, int y, const CPaletteBitmap& other, std::optional<COLORREF> key = {});

    HPALETTE GetPalette() const { return m_palette.Get(); }
    COLORREF GetPixelColor(int x, int y) const;
    std::optional<BITMAP> GetBitmapInfo() const;

    static std::size_t GetColorCount(const BITMAPINFOHEADER& header);
    // A header without colours leaves the palette as it is.
    bool CreatePaletteFromInfo(const BITMAPINFO& info, bool replaceGrey = false);

private:
    CRect Whole() const { return {{}, GetSize()}; }
    ByteVector FileImage() const;

    CPalette m_palette;
};

// Where a picture goes in a rectangle: centred, and shrunk to leave a margin when it does not fit.
CRect FitPicture(CSize picture, const CRect& target);

// The info header, the colour table and the rows in one block; empty on failure.
ByteVector BitmapToDib(HBITMAP bitmap, DWORD compression, HPALETTE palette = nullptr);
