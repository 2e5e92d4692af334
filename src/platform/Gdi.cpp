#include "platform/Gdi.h"

CFont::CFont(std::wstring_view face, int height, int weight)
{
    LOGFONTW description{
        .lfHeight = height, .lfWeight = weight, .lfCharSet = DEFAULT_CHARSET, .lfPitchAndFamily = FF_SWISS};
    SetFontFace(description, face);
    Reset(CreateFontIndirectW(&description));
}

CFont CFont::Variant(HFONT like, int height, int weight)
{
    LOGFONTW description = DescribeFont(like);
    description.lfHeight = height;
    description.lfWidth = 0;
    description.lfWeight = weight;
    return CFont(description);
}

LOGFONTW DescribeFont(HFONT font)
{
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    return description;
}

void SetFontFace(LOGFONTW& description, std::wstring_view face)
{
    description.lfFaceName[face.copy(description.lfFaceName, LF_FACESIZE - 1)] = L'\0';
}

CBitmap CBitmap::FromResource(int id)
{
    return CBitmap(LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id)));
}

CBitmap CBitmap::Compatible(HDC dc, CSize size)
{
    return CBitmap(CreateCompatibleBitmap(dc, size.cx, size.cy));
}

CSize CBitmap::GetSize() const
{
    return BitmapSize(Get());
}

CSize BitmapSize(HBITMAP bitmap)
{
    BITMAP description{};
    GetObjectW(bitmap, sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}

HICON LoadResourceIcon(int id)
{
    return LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id));
}
