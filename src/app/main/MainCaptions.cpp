// The main window's own captions, and a change of language.
#include "app/main/VelmiraDlg.h"
#include "foundation/library/TextLookup.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Text.h"
#include "res/TextIds.h"

namespace {

// The captions in these tables go to the buttons by position: entry 0 belongs to the first button.
// A table needs at least as many entries as its row has buttons.
constexpr TextId kTabCaptions[] = {IDT_TAB_VEHICLES, IDT_TAB_RECORDS, IDT_TAB_TOOLS, IDT_TAB_CLIENT};
constexpr TextId kSideCaptions[] = {IDT_SIDE_BUTTON_1, IDT_SIDE_BUTTON_2, IDT_SIDE_BUTTON_3, IDT_SIDE_BUTTON_4};
constexpr TextId kExtraCaptions[] = {IDT_CODES_ALL, IDT_CODES_CURRENT, IDT_CODES_HISTORY, IDT_CODES_CLEAR};
constexpr TextId kBottomCaptions[] = {
    IDT_SOFTWARE_UPGRADE, IDT_HARDWARE_UPGRADE, IDT_USER_MANAGEMENT, IDT_HELP, IDT_SETTING, IDT_EXIT};

} // namespace

bool CVelmiraDlg::LoadCaptions(const Path& library)
{
    // An empty path stands for the skin library. When the library cannot be opened, every caption
    // stays as it was.
    const TextLibHandle texts = SearchIdOpenFile(library.empty() ? g_szSkinLib.Get() : library);
    if (!texts)
        return false;
    // A text that the library lacks becomes an empty caption.
    const auto text = [&](TextId id) { return GetTextFromStream(id, texts).value_or(""); };
    const auto captionWithTip = [&](auto& button, TextId id) {
        button.SetWindowText(text(id));
        button.SetTooltipText(text(id));
    };

    for (std::size_t i = 0; i < m_btnTab.size(); ++i)
        captionWithTip(m_btnTab[i], kTabCaptions[i]);
    for (std::size_t i = 0; i < m_btnL.size(); ++i)
        captionWithTip(m_btnL[i], kSideCaptions[i]);
    for (std::size_t i = 0; i < m_btnBottom.size(); ++i)
        SetButtonTextFromLib(m_btnBottom[i], kBottomCaptions[i]);
    for (std::size_t i = 0; i < m_btnExtra.size(); ++i)
        SetButtonTextFromLib(m_btnExtra[i], kExtraCaptions[i]);
    m_stFuncSel.SetWindowText(text(IDT_FUNCTION_SELECTION));
    m_stDtcTitle.SetWindowText(text(IDT_TROUBLE_CODE_PANEL));
    m_stDataStream.SetWindowText(text(IDT_DATA_STREAM_PANEL));
    // Has to follow the new caption, whose length decides whether the title needs more room.
    FitDtcTitle();
    return true;
}

void CVelmiraDlg::ApplyLanguage(int language, bool refillTree)
{
    // The language is set first, because everything below reads its texts anew.
    SetLanguage(GetProfilePath(), {}, language);
    LoadCaptions();
    if (refillTree)
        m_treeVehicle.Refresh();
    if (m_pCurItem)
        m_pCurItem->RefreshView();
    SetBrandBackground();
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ResetDataStreamTitle(unsigned flags)
{
    const CVelmiraDlg& mainWindow = *GetMainDialog();
    const CWindow& label = mainWindow.m_stDataStream;
    const std::string caption = TrimText(LoadText(IDT_DATA_STREAM_PANEL));
    // An unchanged caption is not written again, which spares a repaint, unless TITLE_FORCE is
    // given. An empty text leaves the label alone.
    if (!caption.empty() && ((flags & TITLE_FORCE) || !EqualsNoCase(label.GetWindowText(), caption))) {
        label.SetWindowText(caption);
        mainWindow.InvalidateRect(label.GetRectInParent());
        if (flags & TITLE_REPAINT)
            mainWindow.UpdateWindow();
    }
    // The stored name is cleared even when the label was already right.
    AppProfile().SetString(kSettings, "DSName", "");
}
