// The button of every skinned window: a picture for each state, a caption, a tooltip and a click sound.
// It is a push button, a check box or a radio button, as the style in its template says.
#pragma once

#include "platform/Controls.h"
#include "ui/controls/ButtonPictures.h"
#include "ui/controls/ClickSound.h"
#include "ui/controls/PaletteBitmap.h"

class CButtonEx : public CButton
{
public:
    struct PictureFiles
    {
        Path normal, pressed, hover, disabled, focus, mask;
    };

    // With an inset, the caption keeps that margin and the focus shows as a dotted rectangle.
    void SetBitmaps(const ButtonPictures& pictures, DrawMode mode, bool edge = false, int inset = 0);
    void SetBitmapFiles(const PictureFiles& files, DrawMode mode, bool edge = false, int inset = 0);

    void SetText(std::string_view text) { SetWindowText(text); }
    COLORREF SetTextColor(COLORREF color) { return std::exchange(m_crText, color); }
    // The width is split as high word : low word, and the caption keeps to the right part.
    void SetTextRatio(DWORD ratio) { m_dwTextRatio = ratio; }
    void SetTooltipText(std::string_view text) { m_tooltip.SetTip(*this, text); }

    CClickSound m_clickSound;

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflected(Command& command) override;
    bool DrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnEraseBkgnd(CDC&) override { return true; }
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnLButtonDblClk(UINT keys, CPoint point) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnMouseLeave() override;
    void OnKeyDown(UINT virtualKey) override;
    void OnKillFocus() override;

private:
    enum class Kind
    {
        Push,
        CheckBox,
        Radio
    };

    template <class Sources, class Load>
    void LoadPictures(const Sources& sources, Load load);
    void ApplyPictures(DrawMode mode, bool edge, int inset);
    CRgn RegionFromMask() const;

    const CPaletteBitmap& PictureFor(UINT itemState) const;
    void DrawBitmap(CDC& dc, const CRect& rect, const CPaletteBitmap& picture) const;
    void DrawCaption(CDC& dc, const CRect& rect, COLORREF color) const;
    CRect CaptionRect(const CRect& button) const;

    void OnSetCheck(bool checked);
    void Toggle();
    void UncheckGroup() const;
    bool TrackLeaving(DWORD flags) const;
    bool FollowCursor();
    void EndTracking();

    Kind m_nKind = Kind::Push;
    bool m_bChecked = false;
    bool m_bHover = false;
    bool m_bTracking = false; // the left button went down here and is not yet released
    CToolTipCtrl m_tooltip;

    CPaletteBitmap m_bmpNormal, m_bmpPressed, m_bmpHover, m_bmpDisabled, m_bmpFocus, m_bmpMask;
    DrawMode m_nDrawMode = DrawMode::Stretch;
    bool m_bEdge = false;
    int m_nInset = 0;
    COLORREF m_crText = GetSysColor(COLOR_BTNTEXT);
    DWORD m_dwTextRatio = 0;
};

// Gives a button the caption and the click sound of a text of the UI library.
void SetButtonTextFromLib(CButtonEx& button, TextId id);
