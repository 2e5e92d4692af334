// The program's modal message box. Each gives the TextResult of the button that was pressed; Escape and the
// close button count as the second one. Without a parent, the thread's innermost modal dialog owns the box.
#pragma once

#include "foundation/library/TextLookup.h"
#include "platform/Window.h"
#include "res/TextIds.h"
#include "ui/textwindow/TextInfoStyle.h"

int ShowTextInfoModal(const CWindow* parent, std::string_view text, std::string_view title, int buttonSet);

// The style's low byte is the set of buttons. One that does not exist shows nothing and gives RESULT_NONE.
int MessageBoxText(const CWindow* parent, std::string_view text, std::string_view title, int style = BUTTONS_OK);

// Also plays the text's sound.
int MessageBoxById(const CWindow* parent, TextId text, TextId title = IDT_MESSAGE_TITLE, int style = BUTTONS_OK,
                   const Path& library = g_szSkinLib.Get());
