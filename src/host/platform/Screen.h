#pragma once
// The screen as scripts see it. Its size is the render size: the window's drawable size until
// `SetResolution` asks for another, which is then rendered at and scaled to the window. With no
// window open it is the device's screen size. Sizes are pixels.
#include "base/math/Rect.h"

namespace Orrin {

enum class ScreenOrientation {
    Portrait = 0,
    PortraitUpsideDown = 1,
    LandscapeLeft = 2,
    LandscapeRight = 3,
    AutoRotation = 4,
};

/// Values of `sleepTimeout` besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static int width();
    static int height();
    /// The size of the device's screen, whatever the render size.
    static int nativeWidth();
    static int nativeHeight();
    /// Dots per inch; the device's, else 160 when it is not known.
    static float dpi();
    /// The device's safe area, else the whole screen.
    static Rect safeArea();

    /// Records a render size apart from the window's; both must be positive (`ArgumentRange`).
    static void SetResolution(int width, int height, bool fullScreen);
    static bool hasRenderSize();
    static bool fullScreen();
    static void setFullScreen(bool fullScreen);

    /// Landscape when wider than tall, until a script chooses.
    static ScreenOrientation orientation();
    static void setOrientation(ScreenOrientation orientation);

    /// A windowed run keeps the display awake while this is `NeverSleep`.
    static int sleepTimeout();
    static void setSleepTimeout(int timeout);
};

}  // namespace Orrin
