// The About box of the main window's system menu.
#pragma once

#include "platform/Dialog.h"
#include "ui/controls/LinkStatic.h"

class CAboutDialog : public CDialog
{
public:
    CAboutDialog();

protected:
    void DoDataExchange() override;

private:
    CLinkStatic m_link;
};
