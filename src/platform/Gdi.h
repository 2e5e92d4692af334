// Owners of GDI objects.
#pragma once

#include "platform/Geometry.h"
#include "platform/Handle.h"

#include <string_view>

class CFont : public Owned<HFONT, DeleteObject>
{
public:
    CFont() = default;
    explicit CFont(const LOGFONTW& description) : Owned(CreateFontIndirectW(&description)) {}
    // A positive height is that of the cell, a negative one that of the characters.
    CFont(std::wstring_view face, int height, int weight = FW_NORMAL);

    static CFont Variant(HFONT like, int height, int weight);
};

LOGFONTW DescribeFont(HFONT font); // all zero without a font
void SetFontFace(LOGFONTW& description, std::wstring_view face);

class CBrush : public Owned<HBRUSH, DeleteObject>
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) : Owned(CreateSolidBrush(color)) {}
};

class CPen : public Owned<HPEN, DeleteObject>
{
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) : Owned(CreatePen(style, width, color)) {}
};

class CBitmap : public Owned<HBITMAP, DeleteObject>
{
public:
    using Owned::Owned;

    static CBitmap FromResource(int id); // empty when there is none
    static CBitmap Compatible(HDC dc, CSize size);

    CSize GetSize() const;
};

CSize BitmapSize(HBITMAP bitmap);

using CPalette = Owned<HPALETTE, DeleteObject>;
using CRgn = Owned<HRGN, DeleteObject>;

// The system keeps an icon that is loaded from the program's resources; it needs no owner.
HICON LoadResourceIcon(int id);
