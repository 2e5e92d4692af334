/*
 * Creates the control if it has no window yet, stops a movie that is still playing, then loads the
 * new one and plays it from frame 0, giving up at the first call that fails.
 */
#include "ui/controls/FlashMovie.h"

#include <algorithm>

bool PlayFlashMovie(CShockwaveFlash& flash, const CWindow& parent, const Path& movie, std::optional<CRect> rect,
                    int startFrame, int id)
{
    constexpr CRect kDefaultPlace(5, 40, 150, 150);
    if (movie.empty())
        return false;
    if (!flash.HasWindow() && !flash.Create("MyFlashTimer", WS_CHILD | WS_VISIBLE, rect.value_or(kDefaultPlace), parent,
                                            id ? id : kFlashControlId))
        return false;

    if (flash.IsPlaying() && !flash.SetPlaying(false))
        return false;
    if (!flash.SetMovie(movie) || !flash.GotoFrame(0) || !flash.SetPlaying(true) || !flash.Play())
        return false;
    // A negative start frame, the default, leaves the movie running from the beginning.
    if (startFrame < 0)
        return true;
    const std::optional<int> frame = flash.GetFrameNum();
    return frame && flash.GotoFrame(std::min(startFrame, *frame));
}
