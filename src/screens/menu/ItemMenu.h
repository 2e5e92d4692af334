// A menu of the diagnosis program, on the menu buttons and the four extra buttons. It also keeps the path of
// the choices made so far, in the document.
#pragma once

#include "foundation/library/TextLookup.h"
#include "screens/ItemBase.h"
#include "screens/menu/MenuRequest.h"

#include <array>

class CItemMenu : public CItemBase
{
public:
    explicit CItemMenu(const ItemControlSet& controls);

    void EnterPage() override; // fills the page as well
    void FillFromRequest() override;
    void RefreshView() override;
    bool OnCmdMsg(Command& command) override;

    void PrintMenu() const; // MenuPrint.cpp

private:
    void OnButton1() override; // back
    void OnButton2() override; // restart
    void OnButton3() override { PrintMenu(); }
    void OnButton4() override; // information
    void OnListDblClk() override;
    void OnMenuButton(Command& command);
    void OnExtraButton(Command& command);

    bool ShowEntry(MenuPlace place, int number, const std::string& caption, const std::string& sound);
    void DisableExtraButtons();
    void Choose(int entry, const std::string& caption);

    bool m_bFirstMenuPage = true;
    bool m_bAwaitChoice = false;
    std::array<int, kExtraButtonCount> m_anExtraEntry{};
};
