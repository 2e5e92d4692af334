/*
 * Builds a changed copy of an existing font, gives it to a window and keeps it in a table by
 * window handle for as long as it is needed.
 */
#include "ui/controls/CtrlFont.h"

#include "platform/Gdi.h"

#include <map>
#include <mutex>

namespace {

// A window does not own its font, and many that get one here have no object that could.
void KeepFont(HWND window, CFont font)
{
    static std::mutex mutex;
    static std::map<HWND, CFont> fonts;

    const std::lock_guard lock(mutex);
    // Entries of destroyed windows go at the next call, whichever window that is for.
    std::erase_if(fonts, [](const auto& entry) { return !IsWindow(entry.first); });
    fonts[window] = std::move(font);
}

} // namespace

bool SetCtrlFont(const CWindow& window, int height, int width, int weight, std::wstring_view face, bool italic,
                 const CWindow* source)
{
    const CWindow& model = source ? *source : window;
    const HFONT original = model.GetFont() ? model.GetFont() : model.GetParent().GetFont();
    if (!window.HasWindow() || !original)
        return false;

    LOGFONTW description = DescribeFont(original);
    description.lfHeight = height ? height : description.lfHeight;
    description.lfWidth = width ? width : description.lfWidth;
    description.lfWeight = weight ? weight : description.lfWeight;
    // Unlike the other properties, italic is not inherited: false makes an italic font upright.
    description.lfItalic = italic;
    if (!face.empty())
        SetFontFace(description, face);

    CFont font(description);
    if (!font)
        return false;
    // The window must switch first, since KeepFont releases the font it had from here before.
    window.SetFont(font.Get());
    KeepFont(window.Handle(), std::move(font));
    return true;
}
