#pragma once
// The labels laid out again when their font's atlas is rebuilt (it grew, or was emptied to make
// room, and every glyph's corners moved). An enabled label tracks itself; one listener on the
// fonts' rebuild event serves them all, and tells only the labels drawn in the rebuilt font.
#include <vector>

namespace Orrin {

class Text;

class FontUpdateTracker {
public:
    /// Tracking twice counts once. A label must be untracked before it dies.
    static void TrackText(Text& text);
    static void UntrackText(Text& text);
    static bool IsTracked(const Text& text);
    static const std::vector<Text*>& trackedTexts();
};

}  // namespace Orrin
