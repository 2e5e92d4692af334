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
    return text.empty() ? kLineHeight : dc.DrawText(ToWide(text, HelpCodePage()), line, kFormat | DT_NOCLIP);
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

Path HelpIndexPath()
{
    const int language = GetCurLanguage();
    return ProgramPath(std::wstring(L"HelpFile\\") + (language == LANGUAGE_CN   ? L"Help_CN.ini"
                                                      : language == LANGUAGE_HK ? L"Help_cn.ini"
                                                                                : L"Help_EN.ini"));
}

unsigned HelpCodePage()
{
    return GetLangCodePage(GetFileLanguage(HelpIndexPath()));
}

Path HelpFilePath(std::string_view name)
{
    return IsSafeRelativePath(name) ? ProgramPath(L"HelpFile\\" + ToWide(name, HelpCodePage())) : Path();
}

void CHelpView::OnPaint()
{
    CPaintDC window(*this);
    CBufferedDC dc(window, GetClientRect());
    dc.FillSolidRect(GetClientRect(), RGB(255, 255, 255));

    if (const auto page = m_szPageName.size() > 1 ? ReadWholeFile(HelpFilePath(m_szPageName)) : std::nullopt)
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
