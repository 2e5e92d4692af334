// What the vehicle information and the vehicle history dialog share: the skin, the fonts and the title, OK and Back.
// Either may open on a print thread, so it has a task-bar button of its own. Escape does not close it.
#pragma once

#include "ui/controls/LabelStatic.h"
#include "ui/dialogs/BaseDialog.h"

class CVehicleForm : public CBaseDialog
{
public:
    bool PreTranslateMessage(MSG& message) override;

protected:
    CVehicleForm(int templateId, const CWindow* parent);

    void DoDataExchange() override;
    bool OnInitDialog() override;
    std::vector<SkinSlice> SliceBackground(CSize picture, CSize client) const override;

    void SetTitle(TextId id);
    // These give the control its look, and its caption when the library has one.
    void InitLabel(CLabelStatic& label, int id, TextId caption, std::string_view suffix);
    void InitButton(CButtonEx& button, int id, TextId caption);
    static void SetCaption(const CWindow& control, TextId caption, std::string_view suffix = {});

    CFont m_fontText;

private:
    CFont m_fontHeavy; // the title and the buttons
    CLabelStatic m_stTitle;
    CButtonEx m_btnOk, m_btnBack;
};
