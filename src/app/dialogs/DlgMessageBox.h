// A plain modeless message window with one or two buttons. It shows what its members hold when it is created.
#pragma once

#include "platform/Dialog.h"
#include "ui/controls/ButtonEx.h"

class CDlgMessageBox : public CDialog
{
public:
    struct LineCount
    {
        std::size_t longest = 0;
        std::size_t lines = 0;
    };

    explicit CDlgMessageBox(const CWindow* parent = nullptr);

    // An estimate for characters of one width.
    static LineCount CountLines(std::size_t charWidth, std::string_view text);

    std::string m_szTitle;
    std::string m_szText;
    int m_nStyle = MB_OK; // MB_OKCANCEL, MB_YESNO and MB_RETRYCANCEL have a second button

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;

private:
    void LayoutButtons();
    void SetCaptions();

    CButtonEx m_btnOk;
    CButtonEx m_btnCancel;
};
