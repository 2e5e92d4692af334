/*
 * Gives the record windows their skinned buttons, their texts and their way to the main window.
 * Each showing attaches the buttons that are not yet attached, then calls the virtual
 * LoadCaptions, which derived windows extend. NotifyMain and ShowHelp do nothing when there is no
 * main window.
 */
#include "records/running/RecordDialog.h"

#include "app/main/VelmiraDlg.h"
#include "foundation/library/TextLookup.h"
#include "res/TextIds.h"

// Only a span of the buttons is kept, so the array must outlive the dialog.
CRecordDialog::CRecordDialog(int templateId, TextId title, std::span<const Button> buttons, const CWindow* parent)
    : CDialog(templateId, parent), m_title(title), m_buttonTable(buttons)
{}

void CRecordDialog::OnShowWindow(bool shown)
{
    if (shown) {
        m_buttons.resize(m_buttonTable.size());
        for (std::size_t i = 0; i < m_buttons.size(); ++i) {
            // A window can be shown many times, but a control must be subclassed only once.
            if (!m_buttons[i].HasWindow() && m_buttons[i].SubclassDlgItem(m_buttonTable[i].id, *this))
                m_buttons[i].SetBitmaps(kPushButton, DrawMode::Stretch);
        }
        LoadCaptions();
    }
    CDialog::OnShowWindow(shown);
}

void CRecordDialog::LoadCaptions()
{
    const TextLibHandle texts = SearchIdOpenFile(g_szSkinLib.Get());
    // A text that is not found leaves the present one standing.
    if (const auto title = GetTextFromStream(m_title, texts))
        SetWindowText(*title);
    for (const Button& button : m_buttonTable) {
        if (const auto caption = GetTextFromStream(button.caption, texts); caption && button.caption != kOwnCaption)
            GetDlgItem(button.id).SetWindowText(*caption);
    }
}

void CRecordDialog::NotifyMain(UINT message, WPARAM wParam)
{
    if (const CVelmiraDlg* const mainWindow = GetMainDialog())
        mainWindow->PostMessage(message, wParam);
}

void CRecordDialog::ShowHelp(TextId id, const Path& library)
{
    if (CVelmiraDlg* const mainWindow = GetMainDialog())
        mainWindow->ShowInformation(LoadText(IDT_INFORMATION_TITLE), LoadText(id, library));
}
