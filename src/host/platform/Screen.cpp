/*
 * Answers questions about the screen by trying several sources in order: a size set by script, the
 * device description, the open window and fixed defaults. What scripts set is kept in a
 * ScreenState held by Services. Most setters only record a value; the sleep timeout also acts on
 * the display at once when a real window is open.
 */
#include "host/platform/Screen.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/platform/DeviceInfo.h"
#include "host/platform/Window.h"

#include <SDL.h>

#include <optional>

namespace Orrin {

namespace {

constexpr float kDefaultDpi = 160.0f;
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;

struct ScreenState {
    // Zero means no render size was set. SetResolution writes both sizes together and refuses
    // values below 1, so hasRenderSize needs to test only the width.
    int renderWidth = 0;
    int renderHeight = 0;
    bool fullScreen = true;
    std::optional<ScreenOrientation> orientation;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& State() {
    return Services::Get<ScreenState>();
}

}  // namespace

// The device description wins over the window: a described width of 1080 is returned even with a
// 1280 pixel window open. Without either, the default applies.
int Screen::nativeWidth() {
    const DeviceDescription& device = DeviceInfo::current();
    if (device.screenWidth > 0) {
        return device.screenWidth;
    }
    return Window::IsOpen() ? Window::width() : kDefaultWidth;
}

int Screen::nativeHeight() {
    const DeviceDescription& device = DeviceInfo::current();
    if (device.screenHeight > 0) {
        return device.screenHeight;
    }
    return Window::IsOpen() ? Window::height() : kDefaultHeight;
}

int Screen::width() {
    if (State().renderWidth > 0) {
        return State().renderWidth;
    }
    // Here the open window comes before the device description, the reverse of nativeWidth, which
    // is reached only when no window is open.
    return Window::IsOpen() ? Window::width() : nativeWidth();
}

int Screen::height() {
    if (State().renderHeight > 0) {
        return State().renderHeight;
    }
    return Window::IsOpen() ? Window::height() : nativeHeight();
}

float Screen::dpi() {
    float dpi = DeviceInfo::current().dpi;
    return dpi > 0.0f ? dpi : kDefaultDpi;
}

Rect Screen::safeArea() {
    const std::optional<Rect>& area = DeviceInfo::current().safeArea;
    if (area) {
        return *area;
    }
    return Rect{0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height())};
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        ThrowArgumentRange("resolution", "width and height must be positive");
    }
    ScreenState& state = State();
    state.renderWidth = width;
    state.renderHeight = height;
    state.fullScreen = fullScreen;
}

bool Screen::hasRenderSize() {
    return State().renderWidth > 0;
}
bool Screen::fullScreen() {
    return State().fullScreen;
}
void Screen::setFullScreen(bool fullScreen) {
    State().fullScreen = fullScreen;
}

ScreenOrientation Screen::orientation() {
    const ScreenState& state = State();
    // AutoRotation counts as no choice, so the shape decides as if nothing was set. A square
    // screen is reported as landscape.
    if (state.orientation && *state.orientation != ScreenOrientation::AutoRotation) {
        return *state.orientation;
    }
    return width() >= height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::setOrientation(ScreenOrientation orientation) {
    State().orientation = orientation;
}

int Screen::sleepTimeout() {
    return State().sleepTimeout;
}

void Screen::setSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
    if (Window::IsOpen() && !Window::headless()) {
        // NeverSleep is the one value that turns the screen saver off. Any other, such as 30 or
        // SystemSetting, turns it back on; the number of seconds is not handed to SDL.
        if (timeout == SleepTimeout::NeverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
}

}  // namespace Orrin
