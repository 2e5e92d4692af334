#include "ui/help/HelpView.h"

#include "foundation/language/Language.h"
#include "foundation/language/LanguageFiles.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/paths/SafeName.h"
#include "platform/Unicode.h"
#include "ui/controls/PaletteBitmap.h"
#include "ui/help/HelpFiles.h"

namespace {

constexpr int kViewHeight = 485;
constexpr int kLineHeight = 18;
constexpr int kTextLeft = 30;
constexpr int kTextRight = 545;
constexpr CSize kPictureOffset(100, 10);

// Both give the height that they took.

int DrawTextLine(CDC& dc, const std::string& text, int y)
{
    constexpr UINT kFormat = DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL | DT_EXPANDTABS;
    const CRect line(kTextLeft, y, kTextRight, y + kLineHeight);
    return text.empty() ? kLineHeight : dc.DrawText(text, line, kFormat | DT_NOCLIP);
}

int DrawPicture(CDC& dc, const std::string& name, int y)
{
    CPaletteBitmap picture;
    if (!picture.LoadBmpFile(HelpFilePath(name)))
        return 0;
    picture.DrawAt(kPictureOffset.cx, y + kPictureOffset.cy, dc);
    return kPictureOffset.cy + picture.GetSize().cy;
}

} // namespace

Path HelpFilePath(std::string_view name)
{
    return IsSafeRelativePath(name) ? ProgramPath(L"HelpFile\\" + ToWide(name)) : Path();
}

Path HelpIndexPath()
{
    const int language = GetCurLanguage();
    return HelpFilePath(language == LANGUAGE_CN   ? "Help_CN.ini"
                        : language == LANGUAGE_HK ? "Help_cn.ini"
                                                  : "Help_EN.ini");
}

std::optional<std::string> ReadHelpFile(const Path& path)
{
    std::optional<std::string> file = ReadWholeFile(path);
    if (file && file->size() > kHelpMarkSize) {
        const unsigned codePage = GetLangCodePage(GetFileLanguage(HelpIndexPath()));
        file->replace(kHelpMarkSize, std::string::npos, ConvertText(file->substr(kHelpMarkSize), codePage));
    }
    return file;
}

void CHelpView::OnPaint()
{
    CPaintDC window(*this);
    CBufferedDC dc(window, GetClientRect());
    dc.FillSolidRect(GetClientRect(), RGB(255, 255, 255));

    if (const auto page = m_szPageName.size() > 1 ? ReadHelpFile(HelpFilePath(m_szPageName)) : std::nullopt)
        m_nLineCount = (RenderFile(dc, *page, -m_nFirstLine * kLineHeight) - kViewHeight) / kLineHeight + 1;
}

// Gives the page's height.
int CHelpView::RenderFile(CDC& dc, std::string_view page, int top) const
{
    const auto font = dc.Select(m_fontPage);
    dc.SetBkMode(TRANSPARENT);
    int y = top;
    for (const HelpLine& line : ParseHelpPage(page))
        y += line.isPicture ? DrawPicture(dc, line.text, y) : DrawTextLine(dc, line.text, y);
    return y - top;
}
