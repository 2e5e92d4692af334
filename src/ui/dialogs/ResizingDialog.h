// A skinned dialog that the user can resize. It moves its registered controls along and keeps its size in
// the profile.
#pragma once

#include "ui/dialogs/Anchors.h"
#include "ui/dialogs/BaseDialog.h"

class CResizingDialog : public CBaseDialog
{
public:
    using CBaseDialog::CBaseDialog;

    void AddControl(int id, unsigned anchors) { m_arrCtrlFlags.emplace_back(id, anchors); }
    // Without one, the minimum is half the size that the dialog is created with.
    void SetMinTrackSize(CSize size) { m_szMinTrack = size; }
    void EnableSaveRestore(bool enable) { m_bSaveRestore = enable; }

    bool OnCmdMsg(Command& command) override;

protected:
    virtual std::string GetProfileSection() const;
    bool WasZoomed() const; // when it was last closed; true at first

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCreate(const CREATESTRUCTW& creation) override;
    bool OnInitDialog() override;
    void OnSize(UINT type, CSize client) override;
    void OnGetMinMaxInfo(MINMAXINFO& limits) override;
    LRESULT OnNcHitTest(CPoint onScreen) override;
    void OnDestroy() override;
    void OnMinimizeButton() { Minimize(); }
    void OnMaximizeButton() { MaximizeRestore(); }

    bool m_bSizeGrip = true;

private:
    void RestoreSize();
    void SaveSize() const;

    bool m_bSaveRestore = true;
    bool m_bSized = false;
    CSize m_szMinTrack;
    CSize m_szLastClient;
    std::vector<std::pair<int, unsigned>> m_arrCtrlFlags;
};
