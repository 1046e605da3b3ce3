/*
 * Owns the host's single SDL window and its OpenGL ES context, both kept in one WindowState in
 * Services. Open starts the video subsystem and creates the window; EnsureContext adds the context
 * when drawing first needs it, opening a headless window if there is none. Close and the state's
 * destructor share one teardown. Calls that need a window go through OpenWindow, which throws when
 * none is open, while the plain queries answer false or null.
 */
#include "host/platform/Window.h"

#include "base/Error.h"
#include "base/Services.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <set>
#include <string>

namespace Orrin {

namespace {

struct WindowState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool headless = false;
    bool videoStarted = false;
    std::set<std::string> modulesBeforeVideo;

    ~WindowState() { Release(); }

    // Undoes the steps in reverse order: the context needs its window, and the window needs the
    // video subsystem. Each handle is cleared after use, so a second call, or a call after a
    // half-finished Open, releases only what exists.
    void Release() {
        if (context) {
            SDL_GL_MakeCurrent(window, nullptr);
            SDL_GL_DeleteContext(context);
            context = nullptr;
        }
        if (window) {
            SDL_DestroyWindow(window);
            window = nullptr;
        }
        if (videoStarted) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            videoStarted = false;
        }
    }
};

std::set<std::string> LoadedModules() {
    std::set<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            // Entries without a name, such as the main program, cannot be reopened by name and are
            // skipped.
            if (info->dlpi_name && info->dlpi_name[0] != '\0') {
                static_cast<std::set<std::string>*>(data)->insert(info->dlpi_name);
            }
            // Zero tells dl_iterate_phdr to go on to the next module.
            return 0;
        },
        &names);
    return names;
}

// The GL driver's modules stay loaded once the first context was made: unloading them at
// shutdown gains nothing, and leak reports can only name frames of modules still loaded.
void PinModulesLoadedSince(const std::set<std::string>& before) {
    for (const std::string& name : LoadedModules()) {
        if (!before.contains(name)) {
            // RTLD_NOLOAD loads nothing and only finds a module already in memory; RTLD_NODELETE
            // then marks it to stay there. The handle is not needed afterwards.
            dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}

WindowState& State() {
    return Services::Get<WindowState>();
}

[[noreturn]] void ThrowSdl(std::string_view what) {
    Throw(ErrorKind::InvalidOperation, std::string(what) + ": " + SDL_GetError());
}

void CheckSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        ThrowArgumentRange("size", "width and height must be positive");
    }
}

SDL_Window* OpenWindow() {
    WindowState& state = State();
    if (!state.window) {
        Throw(ErrorKind::InvalidOperation, "no window is open");
    }
    return state.window;
}

}  // namespace

void Window::Open(const WindowOptions& options) {
    WindowState& state = State();
    if (state.window) {
        Throw(ErrorKind::InvalidOperation, "a window is already open");
    }
    CheckSize(options.width, options.height);
    // SDL picks its video driver while the subsystem starts, so the hint has to be set before
    // that. A visible window resets it, because a headless one opened earlier would have left it
    // on offscreen.
    if (options.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // The event pump turns the mouse into a finger itself; SDL's own translations would double it.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Taken before video starts, so that modules loaded from here on count as new, both below and
    // in EnsureContext.
    state.modulesBeforeVideo = LoadedModules();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ThrowSdl("cannot start video");
    }
    state.videoStarted = true;
    state.headless = options.headless;

    // These attributes must be set before the window is created, since SDL chooses the window's
    // pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    state.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!state.window) {
        // Copied first, because the SDL calls in Release may replace the error text.
        std::string reason = SDL_GetError();
        state.Release();
        Throw(ErrorKind::InvalidOperation, "cannot open the window: " + reason);
    }
    PinModulesLoadedSince(state.modulesBeforeVideo);
}

bool Window::IsOpen() {
    // Find may answer null, which covers a query made before there is any window state.
    WindowState* state = Services::Find<WindowState>();
    return state && state->window;
}

void Window::Close() {
    if (WindowState* state = Services::Find<WindowState>()) {
        state->Release();
    }
}

bool Window::headless() {
    // Release leaves the headless flag as it was, so the open check keeps a closed window from
    // answering with its old value.
    return IsOpen() && State().headless;
}

int Window::width() {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(OpenWindow(), &w, &h);
    return w;
}

int Window::height() {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(OpenWindow(), &w, &h);
    return h;
}

void Window::Resize(int width, int height) {
    CheckSize(width, height);
    SDL_SetWindowSize(OpenWindow(), width, height);
}

std::string Window::title() {
    return SDL_GetWindowTitle(OpenWindow());
}

void Window::SetTitle(std::string_view title) {
    // A string_view need not end in a zero byte, so a terminated copy is made for SDL.
    SDL_SetWindowTitle(OpenWindow(), std::string(title).c_str());
}

void Window::EnsureContext() {
    if (!IsOpen()) {
        Open(WindowOptions{.headless = true});
    }
    WindowState& state = State();
    if (!state.context) {
        state.context = SDL_GL_CreateContext(state.window);
        // On failure the window stays open and the context null, so a later call tries again.
        if (!state.context) {
            ThrowSdl("cannot make an OpenGL ES 3.0 context");
        }
        // Creating the context can load further driver modules, so the comparison with the list
        // from before video is repeated.
        PinModulesLoadedSince(state.modulesBeforeVideo);
        // Frame pacing is the frame loop's job, never the driver's.
        SDL_GL_SetSwapInterval(0);
    }
    // Runs on every call, not just the first, since a context is current per thread and other code
    // may have switched it.
    if (SDL_GL_MakeCurrent(state.window, state.context) != 0) {
        ThrowSdl("cannot make the OpenGL ES context current");
    }
}

bool Window::HasContext() {
    WindowState* state = Services::Find<WindowState>();
    return state && state->context;
}

void Window::SwapBuffers() {
    if (HasContext()) {
        SDL_GL_SwapWindow(State().window);
    }
}

void* Window::nativeHandle() {
    WindowState* state = Services::Find<WindowState>();
    return state ? state->window : nullptr;
}

}  // namespace Orrin
