#pragma once
// One finger on the screen, as a frame sees it. Positions are screen pixels from the bottom left.
#include "base/math/Vector.h"

namespace Orrin {

/// Numbered as scripts receive them.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

/// Direct: on the screen. Indirect: a touch surface that is not the screen.
enum class TouchType { Direct = 0, Indirect = 1, Stylus = 2 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    /// Where the finger went down.
    Vector2 rawPosition;
    /// Movement since the previous frame.
    Vector2 deltaPosition;
    /// Unscaled seconds since this touch last changed.
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
    float pressure = 1.0f;
};

}  // namespace Orrin
