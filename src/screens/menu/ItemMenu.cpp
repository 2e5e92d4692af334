/*
 * Shows a menu on the menu and extra buttons and answers with the entry chosen. EnterPage first
 * moves the level in the document's menu path, then FillFromRequest places the entries and records
 * the page at that level. Clicks on buttons and in the list all end in Choose, which notes the
 * caption, locks the buttons and replies. m_bAwaitChoice lets one choice through for each filling,
 * and m_bMenuPathNew tells the next menu page whether it was reached by a choice.
 */
#include "screens/menu/ItemMenu.h"

#include "app/HelpLinks.h"
#include "app/main/VelmiraDlg.h"
#include "document/VelmiraDoc.h"
#include "foundation/library/DiagnoseFiles.h"
#include "foundation/link/ShareMem.h"
#include "platform/Text.h"
#include "res/TextIds.h"

#include <algorithm>

namespace {

constexpr std::size_t kCaptionLimit = 255;
constexpr std::size_t kIdentityLimit = 4095;

std::string EntryCaption(TextId id, const TextLibHandle& texts)
{
    const auto text = GetTextFromStream(id, texts);
    return text ? CutText(*text, kCaptionLimit) : Format("Item_ID: %.8X not found!", id);
}

// A page that follows a choice lies one level deeper; any other is taken for the way back.
void StepMenuLevel(CVelmiraDoc& doc)
{
    const int deepest = static_cast<int>(doc.m_astrMenuPath.size()) - 1;
    // From level 2 a choice leads to 3 and anything else to 1; the clamp keeps the level inside
    // the array at both ends.
    doc.m_nMenuPath = std::clamp(doc.m_nMenuPath + (doc.m_bMenuPathNew ? 1 : -1), 0, deepest);
}

// A page that is on the path already cuts the path back to there.
void RecordMenuPage(CVelmiraDoc& doc, const std::string& identity)
{
    int level = 0;
    // Only the levels above the current one are searched. At level 3, a page equal to the one at
    // level 1 makes 1 the current level; a page that is not found is written at level 3.
    while (level < doc.m_nMenuPath && !EqualsNoCase(doc.m_astrMenuPath[level], identity))
        ++level;
    doc.m_astrMenuPath[level] = identity;
    doc.m_nMenuPath = level;
}

void RecordChoice(CVelmiraDoc& doc, const std::string& caption)
{
    // A path that is too deep loses the caption, but the flag is still set, so the next page
    // counts as one reached by a choice.
    if (doc.m_nMenuPath < std::ssize(doc.m_aszMenuPath))
        doc.m_aszMenuPath[doc.m_nMenuPath] = caption;
    doc.m_bMenuPathNew = true;
}

} // namespace

CItemMenu::CItemMenu(const ItemControlSet& controls) : CItemBase(controls)
{
    m_bListVisible = false;
}

void CItemMenu::EnterPage()
{
    CItemBase::EnterPage();
    const TextLibHandle uiTexts = SearchIdOpenFile(g_szSkinLib.Get());
    // Without the library the page is not filled and the menu path stays as it was.
    if (!uiTexts)
        return;
    m_szTitle = GetTextFromStream(IDT_MENU_TITLE, uiTexts).value_or("");

    // The very first menu has no page before it, so it must not move the level.
    if (!std::exchange(m_bFirstMenuPage, false))
        StepMenuLevel(*g_pDoc);
    // Cleared only after StepMenuLevel has read it. It stays false unless Choose sets it, and so
    // going back leads one level up.
    g_pDoc->m_bMenuPathNew = false;

    // This must precede the filling, which sets the mask bits and entry numbers of the extra
    // buttons anew.
    DisableExtraButtons();
    FillFromRequest();
    m_pOwner->InitButtonInfo(this);

    CButtonEx& back = m_pOwner->m_btnMenu10;
    SetButtonTextFromLib(back, IDT_BACK);
    back.EnableWindow(true);
}

void CItemMenu::FillFromRequest()
{
    SetListView(LVS_LIST);
    m_bAwaitChoice = true;
    const MenuRequest request = ParseMenuRequest(ShareMemPacket());
    const TextLibHandle texts = SearchIdOpenFile(g_diagnoseFile.szTextLib);
    // The first id is the title, so the entries start at index 1 and an entry's index is also its
    // number. A title without a text leaves the general one in place.
    if (!request.ids.empty())
        m_szTitle = GetTextFromStream(request.ids[0], texts).value_or(m_szTitle);

    int count = 0;
    std::string identity;
    for (int number = 1; number < std::ssize(request.ids); ++number) {
        const TextId id = request.ids[number];
        const MenuPlace place = PlaceMenuEntry(id, number);
        const std::string caption = EntryCaption(id, texts);
        // The joined captions of the entries serve as the page's identity, by which RecordMenuPage
        // recognises a menu that is shown again.
        if (ShowEntry(place, number, caption, GetSoundFromStream(id, texts)))
            identity += caption;
        count += place.kind == MenuPlace::Menu;
    }

    m_pOwner->ShowMenuButtons(true, count);
    m_pOwner->SetMenuButtonCount(count);
    m_pList->SendMessage(LVM_SETSELECTIONMARK, 0, request.selected);
    RecordMenuPage(*g_pDoc, CutText(identity, kIdentityLimit));
}

// False when the entry is not part of the page.
bool CItemMenu::ShowEntry(MenuPlace place, int number, const std::string& caption, const std::string& sound)
{
    const auto offer = [&](CButtonEx& button) {
        button.SetWindowText(caption);
        button.m_clickSound.SetSound(sound);
        button.EnableWindow(true);
    };
    const unsigned mask = m_pOwner->GetExtraButtonMask();

    switch (place.kind) {
    case MenuPlace::Menu:
        // An entry beyond the last menu button gets none, yet it still belongs to the page and
        // counts towards its identity.
        if (number <= kMenuButtonCount) {
            offer(m_pOwner->m_btnMenu[number - 1]);
            m_pOwner->EnableMenuButtons(true, number);
        }
        return true;
    case MenuPlace::Extra:
        offer(m_pOwner->m_btnExtra[place.index]);
        // Entries are numbered from 1, but the reply counts from 0.
        m_anExtraEntry[place.index] = number - 1;
        m_pOwner->SetExtraButtonMask(mask | 1u << place.index);
        return true;
    case MenuPlace::NoButton:
        // The bit is cleared so that an extra button without an entry is not left in the mask.
        m_pOwner->SetExtraButtonMask(mask & ~(1u << place.index));
        return false;
    default:
        return false;
    }
}

void CItemMenu::RefreshView()
{
    CItemBase::RefreshView();
    if (m_pOwner->m_btnMenu10.IsWindowVisible())
        m_pOwner->m_btnMenu10.SetText(LoadText(IDT_BACK));
}

bool CItemMenu::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CItemMenu> kRoutes[] = {
        {IDC_MAIN_MENU1, IDC_MAIN_MENU9, BN_CLICKED, &CItemMenu::OnMenuButton},
        {IDC_MAIN_MENU10, BN_CLICKED, &CItemMenu::OnButton1},
        {IDC_MAIN_ALL, IDC_MAIN_CLR, BN_CLICKED, &CItemMenu::OnExtraButton},
        {IDC_MAIN_MENU_LIST, NM_CLICK, &CItemMenu::OnListDblClk},
        {IDC_MAIN_MENU_LIST, NM_DBLCLK, &CItemMenu::OnListDblClk},
        {IDC_MAIN_MENU_LIST, HDN_ITEMCLICK, &CItemMenu::OnListDblClk},
    };
    return RouteCommand(*this, kRoutes, command) || CItemBase::OnCmdMsg(command);
}

void CItemMenu::OnMenuButton(Command& command)
{
    const int entry = command.id - IDC_MAIN_MENU1;
    if (m_bAwaitChoice)
        Choose(entry, m_pOwner->m_btnMenu[entry].GetWindowText());
}

void CItemMenu::OnExtraButton(Command& command)
{
    // Checked before the trouble codes are deleted, so that a late click does not empty their
    // list.
    if (!m_bAwaitChoice)
        return;
    m_pOwner->GetDtcList().DeleteAllItems();
    Choose(m_anExtraEntry[command.id - IDC_MAIN_ALL], "");
}

void CItemMenu::OnListDblClk()
{
    const int row = m_pList->GetSelectedRow();
    if (m_bAwaitChoice && row >= 0)
        Choose(row, m_pList->GetItemText(row, 0));
}

void CItemMenu::Choose(int entry, const std::string& caption)
{
    // The flag drops first, so the second click of a double click cannot send another reply. The
    // answer goes out last, when the choice is recorded and the buttons are locked.
    m_bAwaitChoice = false;
    RecordChoice(*g_pDoc, caption);
    DisableExtraButtons();
    m_pOwner->EnableMenuButtons(false, kMenuButtonCount);
    m_pOwner->m_btnMenu10.EnableWindow(false);
    ShareMemReply(SPT_MENU_ID, MenuReply(entry));
}

void CItemMenu::DisableExtraButtons()
{
    m_anExtraEntry = {};
    m_pOwner->DisableExtraButtons();
}

void CItemMenu::OnButton1()
{
    EnableButton(0, false);
    // No choice is recorded here, so m_bMenuPathNew stays false for the next menu page.
    ShareMemReply(SPT_MENU_ID, MenuBackReply());
}

void CItemMenu::OnButton2()
{
    ConfirmRestart(true);
}

void CItemMenu::OnButton4()
{
    OpenVehicleHelp();
    if (const TextLibHandle help = SearchIdOpenFile(g_szSystemhLib.Get()))
        m_pOwner->ShowInformation(LoadText(IDT_INFORMATION_TITLE), GetTextFromStream(IDT_HELP_MENU, help).value_or(""));
}
