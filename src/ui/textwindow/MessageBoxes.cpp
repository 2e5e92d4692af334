#include "ui/textwindow/MessageBoxes.h"

#include "ui/textwindow/DlgShowTextInfo.h"

int ShowTextInfoModal(const CWindow* parent, std::string_view text, std::string_view title, int buttonSet)
{
    CDlgShowTextInfo box(parent);
    box.SetText(text, title, MakeQuestionTextStyle(false, buttonSet));
    box.DoModal();
    return box.GetResult();
}

int MessageBoxText(const CWindow* parent, std::string_view text, std::string_view title, int style)
{
    const int buttonSet = std::max<int>(style & 0xFF, BUTTONS_OK);
    return buttonSet < BUTTONS_HIDDEN_OK ? ShowTextInfoModal(parent, text, title, buttonSet) : RESULT_NONE;
}

int MessageBoxById(const CWindow* parent, TextId text, TextId title, int style, const Path& library)
{
    PlaySoundFromLib(text);
    return MessageBoxText(parent, LoadText(text, library), LoadText(title, library), style);
}
