#include "screens/ItemBase.h"

#include "app/main/VelmiraDlg.h"
#include "document/VelmiraDoc.h"
#include "foundation/library/TextLookup.h"
#include "platform/Unicode.h"
#include "res/TextIds.h"

namespace {

constexpr int kFixedCount = 1;
constexpr int kFixedPosition = -kFixedCount;
constexpr int kEntryButtons = CItemButtonBar::kMaxButtons - kFixedCount;

ItemButtonEntry MakeEntry(TextId captionId, std::function<void()> command)
{
    return {.captionId = captionId, .library = g_szSkinLib.Get(), .command = std::move(command)};
}

void ShowInLabel(const CWnd& label, const std::string& text)
{
    if (!EqualsNoCase(label.GetWindowText(), text))
        label.SetWindowText(text);
    label.GetParent().InvalidateRect(label.GetRectInParent());
}

} // namespace

CItemBase::CItemBase(const ItemControlSet& controls)
    : m_pOwner(controls.owner), m_pList(controls.list), m_pPathStatic(controls.path), m_pTitleStatic(controls.title),
      m_nLanguage(GetCurLanguage())
{
    std::vector entries{MakeEntry(IDT_RESTART, nullptr)};
    for (const auto command :
         {&CItemBase::OnButton1, &CItemBase::OnButton2, &CItemBase::OnButton3, &CItemBase::OnButton4,
          &CItemBase::OnButton5, &CItemBase::OnButton6, &CItemBase::OnButton7, &CItemBase::OnButton8})
        entries.push_back({.command = std::bind_front(command, this)});

    m_bar.AttachButtons(controls.buttons, kFixedCount);
    m_bar.AddEntries(entries);
    for (int position = kFixedPosition; position < kEntryButtons; ++position)
        m_bar.BindButton(position, m_bar.GetFirst() + position);
}

void CItemBase::EnterPage()
{
    m_pList->DeleteAllItems();
    m_pList->SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_pList->DeleteAllColumns();
}

void CItemBase::DefineCommands(const std::vector<ItemCommand>& commands)
{
    m_nVisibleEntries = 0;
    for (const ItemCommand& command : commands) {
        const int number = m_bar.GetFirst() + m_nVisibleEntries;
        if (m_bar.SetEntry(number, MakeEntry(command.captionId, command.run)))
            m_bar.BindButton(m_nVisibleEntries++, number);
    }
}

void CItemBase::OfferMenuButtons(int count)
{
    m_pOwner->EnableMenuButtons(true, count);
    m_pOwner->ShowMenuButtons(true, count);
    m_pOwner->SetMenuButtonCount(count);
    SetButtonTextFromLib(m_pOwner->m_btnMenu10, IDT_BACK);
    m_pOwner->m_btnMenu10.EnableWindow(true);
}

void CItemBase::RefreshView()
{
    if (std::exchange(m_nLanguage, GetCurLanguage()) != GetCurLanguage())
        ReloadButtonTexts();
    UpdateEntryButtons();
    UpdateFixedButtons();
    m_pList->SetVisible(m_bListVisible);
}

void CItemBase::ReloadButtonTexts()
{
    ForgetForeignCaption(kFixedPosition);
}

void CItemBase::ForgetForeignCaption(int position)
{
    ItemButtonEntry* const entry = m_bar.GetEntry(position);
    if (!entry || entry->library.empty() || EqualsNoCase(entry->library, g_szSkinLib.Get()))
        return;
    entry->library = g_szSkinLib.Get();
    entry->caption.clear();
}

void CItemBase::UpdateFixedButtons()
{
    PresentButton(kFixedPosition);
}

void CItemBase::UpdateEntryButtons()
{
    for (int position = 0; position < kEntryButtons; ++position) {
        if (position < m_nVisibleEntries)
            PresentButton(position);
        else
            ShowButton(position, false);
    }
}

void CItemBase::PresentButton(int position)
{
    ItemButtonEntry* const entry = m_bar.GetEntry(position);
    if (!entry)
        return;
    if (entry->caption.empty() && !entry->library.empty())
        entry->caption = LoadText(entry->captionId, entry->library);

    CButtonEx& button = *m_bar.GetButton(position);
    const std::string caption = ReplaceText(entry->caption, "\\n", "");
    if (!EqualsNoCase(button.GetWindowText(), caption))
        button.SetWindowText(caption);
    button.SetTooltipText(caption);
    button.SetVisible(true);
    button.EnableWindow(true);
}

void CItemBase::EnableButton(int position, bool enable)
{
    if (const CButtonEx* const button = m_bar.GetButton(position))
        button->EnableWindow(enable);
}

void CItemBase::ShowButton(int position, bool show)
{
    if (const CButtonEx* const button = m_bar.GetButton(position))
        button->SetVisible(show);
}

bool CItemBase::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CItemBase> kRoutes[] = {
        {IDC_BUTTON_1, IDC_BUTTON_9, BN_CLICKED, &CItemBase::OnBarButton},
    };
    return RouteCommand(*this, kRoutes, command);
}

void CItemBase::OnBarButton(Command& command)
{
    const int position = m_bar.FindButton(command.id);
    if (position == kFixedPosition) {
        OnFixedButton();
    } else if (const ItemButtonEntry* const entry = m_bar.GetEntry(position)) {
        // A copy, because its answer may bring the next page, which replaces the entry.
        if (const auto run = entry->command)
            run();
    }
}

void CItemBase::OnFixedButton()
{
    ConfirmRestart(true);
}

void CItemBase::ShowTitle()
{
    ShowInLabel(*m_pTitleStatic, m_szTitle);
}

void CItemBase::ShowSubtitle(const std::string& text)
{
    ShowInLabel(*m_pPathStatic, text);
}

std::string CItemBase::GetMenuPath() const
{
    std::string path = m_pOwner->m_strDisplayPath;
    for (int level = 0; level < std::min<int>(g_pDoc->m_nMenuPath, std::ssize(g_pDoc->m_aszMenuPath)); ++level)
        path += g_pDoc->m_aszMenuPath[level] + '\\';
    return path;
}

void CItemBase::SetListView(DWORD view)
{
    m_pList->ModifyStyle(LVS_TYPEMASK, view);
}

void CItemBase::SetCheckBoxes(bool on)
{
    m_pList->SetExtendedStyle((m_pList->GetExtendedStyle() & ~LVS_EX_CHECKBOXES) | (on ? LVS_EX_CHECKBOXES : 0));
}

int CItemBase::InsertListItem(int row, std::string_view text)
{
    return m_pList->InsertItem(row, text);
}

void CItemBase::SetListItemText(int row, int column, std::string_view text)
{
    m_pList->SetItemText(row, column, text);
}
