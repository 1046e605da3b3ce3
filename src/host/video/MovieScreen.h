#pragma once
// Draws a movie picture over the whole screen, on its background colour, after the cameras and
// before the client presents the frame. Used by `FullScreenMovie` only.
#include "base/math/Color.h"

namespace Orrin {

struct VideoPicture;

class MovieScreen {
public:
    /// Nothing when no window is open. A null picture draws the background alone.
    static void Draw(const VideoPicture* picture, Color background);
};

}  // namespace Orrin
