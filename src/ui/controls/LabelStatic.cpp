/*
 * Translates the control's styles into DrawText flags and draws the text with them over the
 * parent's background.
 */
#include "ui/controls/LabelStatic.h"

#include "ui/controls/FittingFont.h"

UINT FormatForStyle(DWORD style)
{
    static constexpr std::pair<DWORD, UINT> kFormats[] = {
        {SS_RIGHT, DT_RIGHT},
        {SS_CENTER, DT_CENTER},
        {SS_CENTERIMAGE, DT_VCENTER | DT_SINGLELINE},
        {SS_NOPREFIX, DT_NOPREFIX},
        {SS_ELLIPSISMASK, DT_WORD_ELLIPSIS},
        {SS_ENDELLIPSIS, DT_END_ELLIPSIS},
        {SS_PATHELLIPSIS, DT_PATH_ELLIPSIS},
    };
    // Wrapping is dropped for styles that need a single line; DT_VCENTER, for one, works only with
    // DT_SINGLELINE.
    UINT format = style & (SS_ELLIPSISMASK | SS_CENTERIMAGE | SS_LEFTNOWORDWRAP) ? 0 : DT_WORDBREAK;
    for (const auto& [bits, flags] : kFormats)
        format |= style & bits ? flags : 0;
    return format;
}

void CLabelStatic::SetTextColor(COLORREF color)
{
    if (std::exchange(m_crLabel, color) != color)
        Invalidate(false);
}

void CLabelStatic::Draw(CDC& dc, const CRect& client)
{
    // Repaints are requested without erasing, so the old letters must be covered here before the
    // transparent text is drawn.
    DrawParentBackground(*this, dc);
    const auto font = dc.Select(GetFont());
    dc.SetBkMode(TRANSPARENT);
    if (m_crLabel)
        dc.SetTextColor(*m_crLabel);
    const std::wstring text = GetWideText();
    const UINT format = FormatForStyle(GetStyle());
    // Measures with the font selected above, so that selection has to come first.
    const CFont smaller = m_bShrink ? ShrinkToFit(dc, text, client, format) : CFont();
    const auto fitting = dc.Select(smaller);
    dc.DrawText(text, client, format);
}
