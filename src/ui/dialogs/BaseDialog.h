// The base of the skinned dialogs: a picture for a background, no caption, dragged by any free spot.
#pragma once

#include "platform/Dialog.h"
#include "res/dialogs/TitleButtons.h"
#include "ui/controls/ButtonEx.h"
#include "ui/dialogs/SkinPicture.h"

#include <map>

// The brush of the dialogs' plain background.
HBRUSH GetBkBrush();

class CBaseDialog : public CDialog
{
public:
    explicit CBaseDialog(int templateId, const CWindow* parent = nullptr);

    // What the title buttons do.
    virtual void Minimize() { ShowWindow(SW_MINIMIZE); }
    virtual void MaximizeRestore() {}
    virtual void Close() { OnCancel(); }

    void AddButtonSound(int id, const Path& sound) { m_buttonSounds[id] = sound; }
    std::optional<Path> FindButtonSound(int id) const;

    bool OnCmdMsg(Command& command) override;

protected:
    // Takes the skin file of that name (see FindSkinFile), with a built-in bitmap to fall back on.
    void SetBackground(const Path& name, int builtInId);
    SkinPicture GetBackground() const { return LoadSkinPicture(m_strBkPicture, m_nBkBitmap); }
    // How the picture covers the client area: by default stretched as a whole.
    virtual std::vector<SkinSlice> SliceBackground(CSize picture, CSize client) const;
    bool DrawBackground(CDC& dc); // false without a picture

    bool OnInitDialog() override;
    bool OnEraseBkgnd(CDC& dc) override;
    void OnPaint() override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnCloseButton() { Close(); }

    bool m_bDragMove = true;
    HICON m_hDlgIcon;
    Path m_strBkPicture;
    int m_nBkBitmap = 0;
    // For a derived dialog to attach to its title buttons.
    CButtonEx m_btnTitle1;
    CButtonEx m_btnTitle2;
    CButtonEx m_btnTitle3;

private:
    std::map<int, Path> m_buttonSounds;
};
