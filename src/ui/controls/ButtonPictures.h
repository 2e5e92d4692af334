// The pictures of a skinned button, and the sets that most windows use.
#pragma once

#include "res/Pictures.h"

// Picture ids; 0 for none. The mask is white where the button is transparent.
struct ButtonPictures
{
    int normal = 0;
    int pressed = 0;
    int hover = 0;
    int disabled = 0; // none shows the normal picture
    int focus = 0;
    int mask = 0;
};

enum class DrawMode
{
    OwnSize, // with a mask, the button takes the mask's size and shape
    Stretch,
    Tile // with a mask, the button takes the mask's shape
};

constexpr ButtonPictures kCloseButton{
    .normal = IDB_CLOSE, .pressed = IDB_CLOSE_PRESSED, .hover = IDB_CLOSE_HOVER, .mask = IDB_TITLE_BUTTON_MASK};
constexpr ButtonPictures kMinimizeButton{.normal = IDB_MINIMIZE,
                                         .pressed = IDB_MINIMIZE_PRESSED,
                                         .hover = IDB_MINIMIZE_HOVER,
                                         .mask = IDB_TITLE_BUTTON_MASK};
constexpr ButtonPictures kMaximizeButton{
    .normal = IDB_MAXIMIZE, .pressed = IDB_RESTORE, .hover = IDB_MAXIMIZE_HOVER, .mask = IDB_TITLE_BUTTON_MASK};
constexpr ButtonPictures kRestoreButton{
    .normal = IDB_RESTORE, .pressed = IDB_MAXIMIZE, .hover = IDB_RESTORE_HOVER, .mask = IDB_TITLE_BUTTON_MASK};
constexpr ButtonPictures kPushButton{.normal = IDB_PUSH,
                                     .pressed = IDB_PUSH_PRESSED,
                                     .hover = IDB_PUSH_HOVER,
                                     .disabled = IDB_PUSH_DISABLED,
                                     .mask = IDB_PUSH_MASK};
