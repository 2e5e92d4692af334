#include "document/VelmiraDoc.h"

#include <algorithm>

namespace {

constexpr std::wstring_view kTextFace = L"宋体";

} // namespace

CVelmiraDoc::CVelmiraDoc() : m_fontText14(kTextFace, 14), m_fontText14b(kTextFace, 14), m_fontText16(kTextFace, 16) {}

std::string CVelmiraDoc::GetMenuPathText() const
{
    std::string text = m_szCurPath;
    const int levels = std::min(m_nMenuPath, static_cast<int>(m_aszMenuPath.size()));
    for (int level = 0; level < levels; ++level)
        text += "->" + m_aszMenuPath[level];
    return text;
}

std::unique_ptr<CVelmiraDoc> CreateGlobalDocument()
{
    return std::make_unique<CVelmiraDoc>();
}
