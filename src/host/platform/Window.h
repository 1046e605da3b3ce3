#pragma once
// The one window of the running host and its drawing context.
//
// The window is either real, or headless: SDL's offscreen video driver with a hidden window, which
// needs no display and still gives a software GL ES context. The context is made at first need by
// `EnsureContext()`, so a run that never draws never loads a GL driver. Everything is static;
// the state lives in the host's services and is torn down with them (context, then window, then
// the video subsystem).
//
// Every call that opens or queries SDL throws `Error(InvalidOperation)` with SDL's reason when
// the platform refuses; sizes that are not positive throw `ArgumentRange`.
#include <string>
#include <string_view>

namespace Orrin {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    /// No display needed: offscreen driver, hidden window.
    bool headless = false;
    std::string title = "Dorva";
};

class Window {
public:
    /// Opens the window. Throws `InvalidOperation` if one is already open.
    static void Open(const WindowOptions& options);
    static bool IsOpen();
    /// Destroys the context and the window; nothing when none is open.
    static void Close();

    static bool headless();
    /// The drawable size in pixels (may differ from the window's size in points on a dense screen).
    static int width();
    static int height();
    static void Resize(int width, int height);
    static std::string title();
    static void SetTitle(std::string_view title);

    /// Makes the GL ES 3.0 context (depth 24, stencil 8) at first call and makes it current.
    /// Opens a headless window of the default size first when none is open, so that drawing
    /// code and its tests need nothing else.
    static void EnsureContext();
    static bool HasContext();
    /// Shows what was drawn; nothing when there is no context.
    static void SwapBuffers();

    /// The SDL window, as an opaque pointer for the input pump in this folder; null when closed.
    static void* nativeHandle();
};

}  // namespace Orrin
