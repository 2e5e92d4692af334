// The base of the display items. An item has no window of its own: it shows one kind of request on a list and
// some buttons of the main window, and gets their commands while it is the current item.
#pragma once

#include "platform/CmdTarget.h"
#include "screens/ItemButtonBar.h"

class CStreamListCtrl;
class CVelmiraDlg;
class CWnd;

struct ItemControlSet
{
    CVelmiraDlg* owner;
    CWnd* path;
    CWnd* title;
    CStreamListCtrl* list;
    std::vector<CButtonEx*> buttons; // the fixed button first
};

class CItemBase : public CCmdTarget
{
public:
    explicit CItemBase(const ItemControlSet& controls);

    // A page begins with EnterPage, which here empties the list.
    virtual void EnterPage();
    virtual void FillFromRequest() {}
    virtual void UpdateFrame() {}
    // Captions and shows the item's buttons in the current language, and shows or hides its list.
    virtual void RefreshView();

    bool OnCmdMsg(Command& command) override;

    void EnableButton(int position, bool enable);
    void ShowButton(int position, bool show);

    const std::string& GetTitle() const { return m_szTitle; }
    void ShowTitle();
    void ShowSubtitle(const std::string& text);
    // The vehicle's display path and the choices that led here, each followed by a backslash.
    std::string GetMenuPath() const;
    CStreamListCtrl* GetListCtrl() const { return m_pList; }

protected:
    struct ItemCommand
    {
        TextId captionId;
        std::function<void()> run;
    };

    // Gives the page's commands to the buttons after the fixed one. The other buttons will be hidden.
    void DefineCommands(const std::vector<ItemCommand>& commands);
    // Enables and shows the first menu buttons, which the page has captioned, and Back.
    void OfferMenuButtons(int count);

    virtual void OnFixedButton();
    virtual void ReloadButtonTexts();

    // What the bar's buttons do until DefineCommands says otherwise; the ninth has none.
    virtual void OnButton1() {}
    virtual void OnButton2() {}
    virtual void OnButton3() {}
    virtual void OnButton4() {}
    virtual void OnButton5() {}
    virtual void OnButton6() {}
    virtual void OnButton7() {}
    virtual void OnButton8() {}
    virtual void OnButton9() {}
    virtual void OnListDblClk() {}

    void OnBarButton(Command& command);
    void UpdateFixedButtons();
    void UpdateEntryButtons();
    // The button at this position will take its caption from the current language's library.
    void ForgetForeignCaption(int position);

    void SetListView(DWORD view); // LVS_ICON, LVS_SMALLICON, LVS_LIST or LVS_REPORT
    void SetCheckBoxes(bool on);
    int InsertListItem(int row, std::string_view text);
    void SetListItemText(int row, int column, std::string_view text);

    CVelmiraDlg* const m_pOwner;
    CStreamListCtrl* const m_pList;
    CItemButtonBar m_bar;
    int m_nVisibleEntries = 0;
    bool m_bListVisible = true;
    std::string m_szTitle;

private:
    void PresentButton(int position);

    CWnd* const m_pPathStatic;
    CWnd* const m_pTitleStatic;
    int m_nLanguage; // of the captions
};
