// The start screen, where the user chooses the version whose diagnosis program is to run.
//
// It has a brand page and a version page. This edition's brand is selected as the screen opens, so the version
// page is the one that the user sees.
#pragma once

#include "app/start/ProclaimPane.h"
#include "foundation/library/VehicleFolders.h"
#include "ui/controls/LabelStatic.h"
#include "ui/dialogs/ResizingDialog.h"

struct CCarTypeSelection
{
    std::vector<BrandFolder> brands;
    int selected = -1; // a position in "brands"
    Path brandPath;
    std::vector<Path> versions;
};

// The last choice, for the next start screen to begin with.
inline CCarTypeSelection g_CarTypeSelection;

class CDlgCarType : public CResizingDialog
{
public:
    enum class Mode
    {
        Fresh,
        Restore
    };

    explicit CDlgCarType(const CWindow* parent = nullptr, Mode mode = Mode::Fresh);

    bool IsPathChosen() const { return !m_diagPath.empty(); }
    const Path& GetDiagPath() const { return m_diagPath; } // ends in a separator
    // These are empty while no brand is selected.
    Path GetSelectedBrandFolder() const { return SelectedBrand().name; }
    std::string GetBrandDisplayName() const { return SelectedBrand().displayName; }
    const Path& GetBrandPath() const { return m_choice.brandPath; }

    void RescanBrands(); // back to the brand page
    // By default the brand's "SOCKET.bmp".
    void ShowSocketPicture(const Path& file = {}, bool repaint = true);
    void ShowFlashInRect(const Path& movie);

    void MaximizeRestore() override;
    bool OnCmdMsg(Command& command) override;
    bool PreTranslateMessage(MSG& message) override;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnDestroy() override;
    void OnOK() override {} // Enter must not end the screen without a version
    void OnSize(UINT type, CSize client) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnLButtonDblClk(UINT keys, CPoint point) override;
    std::string GetProfileSection() const override { return "CARTypeDlg"; }

private:
    static constexpr int kVersionButtons = 5;

    void SetButtonBitmaps();
    void LoadCaptions();
    void OnHelp();
    void OnDtcLookup();
    void OnConnectorLocation();
    void OnSoftwareUpgrade();
    void OnHardwareUpgrade();
    void OnSetting();
    void OnUserManage();

    BrandFolder SelectedBrand() const;
    int ShownVersions() const;
    bool SelectEditionBrand();
    void OnBrandButton(Command& command);
    void SelectCarBrand(int position);
    void SelectCarVersion(Command& command);
    void ShowCarVersions();
    void ShowBrandFlash(int position);
    void SetVersionTitle(const Path& brandFolder);

    void ArrangeControls();
    void ScaleFont(CFont& font, int height, std::span<CButtonEx> buttons);

    Mode m_mode;
    bool m_bFlashPictures;
    bool m_bLayoutReady = false;
    CCarTypeSelection m_choice;
    Path m_diagPath;

    CFont m_fontBottomRow, m_fontBrands;
    std::array<CButtonEx, 6> m_btnBottomRow;
    std::array<CButtonEx, kBrandNames.size()> m_btnBrands;
    std::array<CButtonEx, kVersionButtons> m_btnVersions;
    CButtonEx m_btnDtcLookup, m_btnConnector, m_btnBack;
    CStatic m_stPicture;
    CLabelStatic m_stVersion;
    std::array<CShockwaveFlash, kBrandNames.size()> m_flashBrands;
    CShockwaveFlash m_flashSpare;
    CProclaimPane m_proclaim;
};
