// Browsing a brand's trouble-code library without a diagnosis: the help movie of a code, or in connector mode
// the picture of where a connector is.
#pragma once

#include "platform/ActiveXControls.h"
#include "ui/controls/FitComboBox.h"
#include "ui/controls/LabelStatic.h"
#include "ui/dialogs/ResizingDialog.h"

class CDlgDtcLookup : public CResizingDialog
{
public:
    CDlgDtcLookup(const CWindow* parent, Path brandFolder, std::string brandName);

    void SetConnectorMode() { m_bConnectorMode = true; } // before DoModal

    void MaximizeRestore() override;
    bool OnCmdMsg(Command& command) override;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override; // shows the current choice, and does not close
    void OnSize(UINT type, CSize client) override;
    void OnLButtonDblClk(UINT keys, CPoint point) override;
    std::vector<SkinSlice> SliceBackground(CSize picture, CSize client) const override;

private:
    void InitControls();
    void PlacePicture();
    std::string SelectedCategory() const;
    bool FillDtcCombo();
    void ShowFlash(const Path& movie);
    void ReportNoMovie();
    void OnCategoryChange();
    void OnListDblClk();

    Path m_brandFolder;
    std::string m_brandName;
    bool m_bConnectorMode = false;
    std::vector<std::string> m_keys; // for each item of m_cbCode, what stands for it in a movie's name

    CFont m_fontButton, m_fontLabel, m_fontCombo;
    CFitComboBox m_cbCategory, m_cbCode;
    CLabelStatic m_lblCategory, m_lblCode, m_lblPicture;
    CButtonEx m_btnCancel;
    CListCtrl m_listFiles;
    TemporaryFile m_movieCopy; // what m_flash shows, when it is a copy; it goes after the control
    CShockwaveFlash m_flash;
};
