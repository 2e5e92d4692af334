// The base of the record windows and the selection window: plain dialogs with skinned buttons. Most of them are
// made with the main window and stay hidden, so their texts and pictures are loaded only when they are shown.
#pragma once

#include "platform/Dialog.h"
#include "ui/controls/ButtonEx.h"

#include <deque>

// Posted to the main window.
constexpr UINT WM_RECORD_PLAY_CANCELLED = WM_USER + 205;
constexpr UINT WM_RECORD_WINDOW_DONE = WM_USER + 206; // wParam is a RecordWindow
constexpr UINT WM_RECORD_SLOT_CHOSEN = WM_USER + 306;

enum RecordWindow : WPARAM
{
    RECORD_WINDOW_ITEMS = 5,
    RECORD_WINDOW_PLAY_LIST = 6,
    RECORD_WINDOW_PLAY_GRAPH = 7,
    RECORD_WINDOW_SLOTS = 8,
};

class CRecordDialog : public CDialog
{
public:
    static constexpr TextId kOwnCaption = 0; // the template's stays

    struct Button
    {
        int id;
        TextId caption = kOwnCaption;
    };

protected:
    CRecordDialog(int templateId, TextId title, std::span<const Button> buttons, const CWindow* parent = nullptr);

    virtual void LoadCaptions(); // at every showing, as the language may have changed
    void OnShowWindow(bool shown) override;

    void Enable(int id, bool enable) const { GetDlgItem(id).EnableWindow(enable); }
    static void NotifyMain(UINT message, WPARAM wParam = 0);
    static void ShowHelp(TextId id, const Path& library);

private:
    TextId m_title;
    std::span<const Button> m_buttonTable;
    std::deque<CButtonEx> m_buttons;
};
