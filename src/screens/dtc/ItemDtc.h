// The trouble codes of the vehicle, with their descriptions and states. A click on one shows its help movie. The
// diagnosis program is answered when the user goes back.
#pragma once

#include "screens/ItemBase.h"
#include "screens/PageHelp.h"

class CItemDtc : public CItemBase
{
public:
    using CItemBase::CItemBase;

    void EnterPage() override; // fills the page as well
    void FillFromRequest() override;
    bool OnCmdMsg(Command& command) override;

    // In the main list; by default the vehicle's own. Without such a file the list loses its picture.
    bool ShowListBackground(Path picture = {});
    static bool HasHelpFile();

    // TroubleCodeReports.cpp
    void SaveTroubleCodeSheet() const;
    void PrintDtcList() const;
    std::string WriteDtcTable(std::size_t codeWidth, std::size_t descriptionWidth) const; // for a text report

protected:
    void OnButton1() override { ExitPage(); }
    // The page shows no bar buttons.
    void OnButton2() override { SaveTroubleCodeSheet(); }
    void OnButton3() override { ShowInfo(); }
    void OnButton4() override { ShowInfo(); }
    void OnListDblClk() override { ShowTroubleCodeHelp(); }

private:
    enum Column
    {
        CODE_COLUMN,
        DESCRIPTION_COLUMN,
        STATUS_COLUMN
    };

    void InsertColumns();
    void FitColumns();
    void OnMenuButton(Command& command);
    void OnListNotify(Command& command);
    void ShowTroubleCodeHelp();
    void ShowInfo();
    void ExitPage();

    bool m_bHasStatus = false; // the vehicle has status texts, and so the list a third column
};
