// The full-screen help window: a tree of topics, and the chosen topic's page beside it.
#pragma once

#include "platform/Dialog.h"
#include "platform/ListControls.h"
#include "ui/controls/ButtonEx.h"
#include "ui/help/HelpView.h"

class CDlgHelp : public CDialog
{
public:
    explicit CDlgHelp(const CWindow* parent = nullptr);

    bool OnCmdMsg(Command& command) override;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override { OpenSelectedTopic(); }
    void OnCancel() override {}
    bool OnEraseBkgnd(CDC& dc) override;

private:
    void ArrangeControls();
    void LoadHelpIndex();
    void OpenSelectedTopic();
    void OnNextPage();
    void OnPrevPage();
    void OnReturn() { ShowWindow(SW_HIDE); }

    CFont m_fontTree{L"宋体", 16};
    CTreeCtrl m_topics;
    CHelpView m_view;
    CButtonEx m_btnPrevious, m_btnNext, m_btnBlank, m_btnOk, m_btnReturn;
};
