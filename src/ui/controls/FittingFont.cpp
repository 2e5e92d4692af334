/*
 * Steps the selected font down one pixel at a time until the measured text fits.
 */
#include "ui/controls/FittingFont.h"

namespace {

constexpr int kSmallestCaption = 10; // the height of its characters

} // namespace

CFont ShrinkToFit(CDC& dc, const std::wstring& text, const CRect& rect, UINT format)
{
    const TEXTMETRICW metrics = dc.GetTextMetrics();
    LOGFONTW description = DescribeFont(static_cast<HFONT>(GetCurrentObject(dc.Handle(), OBJ_FONT)));
    // A width of 0 lets the letters narrow along with their height.
    description.lfWidth = 0;

    CFont smaller;
    const auto fits = [&] {
        const auto font = dc.Select(smaller);
        const CRect needed = dc.MeasureText(text, rect, format);
        return needed.Width() <= rect.Width() && needed.Height() <= rect.Height();
    };
    // With tmHeight 16 and tmInternalLeading 3 the first size tried is 12. The size of 10 is
    // returned unmeasured.
    for (int height = metrics.tmHeight - metrics.tmInternalLeading - 1; height >= kSmallestCaption && !fits();
         --height) {
        description.lfHeight = -height;
        smaller = CFont(description);
    }
    return smaller;
}
