#include "screens/ItemLists.h"

#include "foundation/paths/ProgramPaths.h"

#include <algorithm>

namespace {

constexpr int kSampleHeight = 22;

} // namespace

int GetColumnSetting(const CWindow& list, std::string_view key, std::wstring_view sample, int margin)
{
    const CFont large = CFont::Variant(list.GetFont(), kSampleHeight, FW_HEAVY);
    CClientDC dc(list);
    const auto font = dc.Select(large);
    return std::max(AppProfile().GetInt(kSettings, key, dc.GetTextExtent(sample).cx + margin), 0);
}

void SkinHeader(CStreamListCtrl& list)
{
    list.SetHeaderColors(kGroundColor, RGB(0, 0, 0), CHeaderCtrlEx::kFillBackground);
    list.SetHeaderOwnerDraw();
}
