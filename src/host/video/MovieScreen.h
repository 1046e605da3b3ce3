#pragma once
// Draws a movie picture over the whole drawable of the open window, on its background colour.
// Used by `FullScreenMovie` only.
#include "base/math/Color.h"

namespace Orrin {

struct VideoPicture;

class MovieScreen {
public:
    /// Draws into the window's drawing context, making it if needed; nothing when no window is
    /// open. A null picture draws the background alone.
    static void Draw(const VideoPicture* picture, Color background);
};

}  // namespace Orrin
