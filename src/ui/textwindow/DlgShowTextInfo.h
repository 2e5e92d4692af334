// The text window: modal as the program's message box (see MessageBoxes.h), and modeless as the busy notice,
// information and question window of a diagnosis.
#pragma once

#include "platform/ActiveXControls.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/textwindow/MultiLineLabel.h"
#include "ui/textwindow/TextInfoStyle.h"

class CDlgShowTextInfo : public CBaseDialog
{
public:
    explicit CDlgShowTextInfo(const CWindow* parent = nullptr);

    // Both lay a modeless window out and show it; a modal one is prepared for DoModal. ShowText takes what
    // to show from the members below.
    //
    // A busy notice with the reply flag answers as the very last step. The diagnosis program may send its
    // next request before that returns, so the caller must expect this window hidden or replaced by then.
    void ShowText();
    void SetText(std::string_view text, std::string_view title, TextInfoStyle style);

    int GetResult() const { return m_nResult; } // RESULT_NONE until a question is answered

    // For moving the busy animation by hand while the thread is blocked.
    int GetFlashFrame();       // 0 without an animation
    int GetFlashTotalFrames(); // -1 without one
    bool FlashGotoFrame(int frame, bool redraw);

    bool OnCmdMsg(Command& command) override;

    int m_nBoxKind = TEXT_BUSY;
    int m_nButtonSet = BUTTONS_NONE;
    bool m_bReply = true;
    bool m_bJoinLines = true;
    std::string m_szShowTitle;
    std::string m_szShowText;
    CMultiLineLabel m_label;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override { OnButton2(); }
    void OnVScroll(UINT code, int position, CWindow bar) override;
    HBRUSH OnCtlColor(CDC& dc, CWindow control, UINT message) override;
    std::vector<SkinSlice> SliceBackground(CSize picture, CSize client) const override;

private:
    void Present(TextInfoStyle style);
    void OnButton1();
    void OnButton2();
    void Answer(std::size_t button);
    void AnswerIfBusy() const;

    void LayoutWindow();
    void LayoutBusyAnimation(const CRect& band);
    void PlaceButtons();
    void PageInfoText();
    void ShowFromLine(int line);

    TextInfoStyle m_nBoxStyle = 0;
    int m_nResult = RESULT_NONE;
    CSize m_initialClient;
    CSize m_initialLabel;

    CButtonEx m_btnTextClose;
    CButtonEx m_btnFirst;
    CButtonEx m_btnSecond;
    CScrollBar m_sbHorz;
    CScrollBar m_sbVert;
    CShockwaveFlash m_flashBusy;

    std::vector<std::string> m_pageLines;
    int m_nTopLine = 0;
};
