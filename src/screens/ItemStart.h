// The page between two diagnoses. It answers no request, and offers the settings and the start.
#pragma once

#include "screens/ItemBase.h"

class CItemStart : public CItemBase
{
public:
    static constexpr int kStartPosition = 1; // of the start button in the bar

    explicit CItemStart(const ItemControlSet& controls);

    void EnterPage() override;
    void FillFromRequest() override;
    void UpdateFrame() override { FillFromRequest(); }
    bool OnCmdMsg(Command& command) override;

private:
    void ReloadButtonTexts() override;
    void OnFixedButton() override { OnButton2(); }
    void OnButton1() override; // settings
    void OnButton2() override; // restart
    void OnButton3() override; // start
};
