// Playing a movie in a pane that is made on first use.
#pragma once

#include "platform/ActiveXControls.h"

constexpr int kFlashControlId = 1050;

// The rectangle and the id count only when the pane is made. False when there is no movie control, or it fails.
bool PlayFlashMovie(CShockwaveFlash& flash, const CWindow& parent, const Path& movie, std::optional<CRect> rect = {},
                    int startFrame = -1, int id = 0);
