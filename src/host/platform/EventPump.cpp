/*
 * Drains SDL's event queue and turns the events it knows into calls on `Input` or `Application`.
 * `Pump` hands each event to `OnEvent`, which looks up the key or button, converts the position
 * and makes the call. What lasts between calls is `PumpState`, the map from platform fingers to
 * small ids: a press assigns an id, a motion looks it up, a release frees it. Touches and down or
 * up flags appear at the next `Input::BeginFrame`, so pumping belongs before that in a frame.
 */
#include "host/platform/EventPump.h"

#include "base/Services.h"
#include "host/platform/Application.h"
#include "host/platform/Input.h"
#include "host/platform/Screen.h"
#include "host/platform/Window.h"

#include <SDL.h>

#include <map>
#include <set>

namespace Orrin {

namespace {

// The mouse as a finger is keyed apart from every touch-screen finger.
constexpr SDL_FingerID kMouseFinger = -1;

struct PumpState {
    // Platform finger ids are large and sparse; scripts see the smallest free small number.
    std::map<SDL_FingerID, int> fingers;
};

// Expects a finger that is not in the map: callers check `FingerOf` first, since assigning again
// would change the id of a touch in progress. With ids 0 and 2 in use, the loop passes 0 and stops
// at 1.
int AssignFinger(PumpState& state, SDL_FingerID finger) {
    std::set<int> used;
    for (const auto& [key, id] : state.fingers) {
        used.insert(id);
    }
    int id = 0;
    while (used.contains(id)) {
        ++id;
    }
    state.fingers[finger] = id;
    return id;
}

// -1 means the finger has no id; real ids start at 0, so callers test the sign.
int FingerOf(PumpState& state, SDL_FingerID finger) {
    auto it = state.fingers.find(finger);
    return it == state.fingers.end() ? -1 : it->second;
}

int ReleaseFinger(PumpState& state, SDL_FingerID finger) {
    int id = FingerOf(state, finger);
    state.fingers.erase(finger);
    return id;
}

// Window points from the top left to render pixels from the bottom left.
Vector2 FromWindow(SDL_Window* window, int x, int y) {
    // Sizes are held to at least 1 below so that the divisions stay finite. With an 800x600 window
    // rendered at 1600x1200, both scales are 2 and the point (100, 50) becomes (200, 1100).
    int w = 1;
    int h = 1;
    SDL_GetWindowSize(window, &w, &h);
    float sx = static_cast<float>(Screen::width()) / static_cast<float>(w > 0 ? w : 1);
    float sy = static_cast<float>(Screen::height()) / static_cast<float>(h > 0 ? h : 1);
    return {static_cast<float>(x) * sx,
            static_cast<float>(Screen::height()) - static_cast<float>(y) * sy};
}

// SDL gives finger positions as fractions from the top left, so y is flipped. At 1000x2000, (0.25,
// 0.25) becomes (250, 1500).
Vector2 FromNormalised(float x, float y) {
    return {x * static_cast<float>(Screen::width()),
            (1.0f - y) * static_cast<float>(Screen::height())};
}

struct KeyEntry {
    SDL_Keycode sdl;
    KeyCode key;
};

constexpr KeyEntry kKeys[] = {
    {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_TAB, KeyCode::Tab},
    {SDLK_RETURN, KeyCode::Return},       {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_ESCAPE, KeyCode::Escape},       {SDLK_AC_BACK, KeyCode::Escape},
    {SDLK_SPACE, KeyCode::Space},         {SDLK_DELETE, KeyCode::Delete},
    {SDLK_UP, KeyCode::UpArrow},          {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},       {SDLK_HOME, KeyCode::Home},
    {SDLK_AC_HOME, KeyCode::Home},        {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},       {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_RSHIFT, KeyCode::RightShift},   {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},  {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},       {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_MENU, KeyCode::Menu},           {SDLK_APPLICATION, KeyCode::Menu},
};

// Letters, digits and F1 to F12 are found by their offset, so `KeyCode` must keep each of these
// runs unbroken and in SDL's order: SDLK_c is 2 past SDLK_a and gives A + 2. A key in neither a
// run nor the table gives None, which `OnEvent` drops.
KeyCode KeyOf(SDL_Keycode sdl) {
    if (sdl >= SDLK_a && sdl <= SDLK_z) {
        return KeyCode(int(KeyCode::A) + (sdl - SDLK_a));
    }
    if (sdl >= SDLK_0 && sdl <= SDLK_9) {
        return KeyCode(int(KeyCode::Alpha0) + (sdl - SDLK_0));
    }
    if (sdl >= SDLK_F1 && sdl <= SDLK_F12) {
        return KeyCode(int(KeyCode::F1) + (sdl - SDLK_F1));
    }
    for (const KeyEntry& entry : kKeys) {
        if (entry.sdl == sdl) {
            return entry.key;
        }
    }
    return KeyCode::None;
}

// SDL counts left, middle, right from 1, while `Input` takes left, right, middle from 0. Other
// buttons give -1 and must not go on, because `Input` throws for a button outside 0 to 2.
int ButtonOf(Uint8 sdl) {
    switch (sdl) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

void OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::NotifyFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            Application::NotifyPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            Application::NotifyPause(false);
            break;
        default:
            break;
    }
}

void OnEvent(PumpState& state, SDL_Window* window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit(0);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Application::NotifyPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Application::NotifyPause(false);
            break;
        case SDL_WINDOWEVENT:
            OnWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode key = KeyOf(event.key.keysym.sym);
            // Auto-repeat arrives as further SDL_KEYDOWN events; `Input::PressKey` ignores a key
            // it already holds, so no filter is needed here.
            if (key != KeyCode::None && event.type == SDL_KEYDOWN) {
                Input::PressKey(key);
            } else if (key != KeyCode::None) {
                Input::ReleaseKey(key);
            }
            break;
        }
        case SDL_TEXTINPUT:
            Input::TypeText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            Input::SetCompositionText(event.edit.text);
            break;
        case SDL_MOUSEMOTION: {
            Vector2 p = FromWindow(window, event.motion.x, event.motion.y);
            Input::MoveMouse(p);
            // The mouse has an id only while its left button is down, so plain hovering moves no
            // touch.
            int finger = FingerOf(state, kMouseFinger);
            if (finger >= 0) {
                Input::MoveTouch(finger, p);
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = ButtonOf(event.button.button);
            if (button < 0) {
                break;
            }
            Vector2 p = FromWindow(window, event.button.x, event.button.y);
            Input::MoveMouse(p);
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (down) {
                Input::PressMouseButton(button);
            } else {
                Input::ReleaseMouseButton(button);
            }
            // The map check pairs presses with releases: a left release whose press was forgotten
            // after a focus loss feeds no touch.
            if (button == 0 && down && FingerOf(state, kMouseFinger) < 0) {
                Input::PressTouch(AssignFinger(state, kMouseFinger), p);
            } else if (button == 0 && !down && FingerOf(state, kMouseFinger) >= 0) {
                Input::ReleaseTouch(ReleaseFinger(state, kMouseFinger), p);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            Input::ScrollMouse({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
            if (FingerOf(state, event.tfinger.fingerId) < 0) {
                Input::PressTouch(AssignFinger(state, event.tfinger.fingerId),
                                  FromNormalised(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION: {
            int finger = FingerOf(state, event.tfinger.fingerId);
            if (finger >= 0) {
                Input::MoveTouch(finger, FromNormalised(event.tfinger.x, event.tfinger.y));
            }
            break;
        }
        case SDL_FINGERUP: {
            // Freeing the id at once lets the next finger take it within the same frame; `Input`
            // then holds that press back until the old touch has been shown as ended.
            int finger = ReleaseFinger(state, event.tfinger.fingerId);
            if (finger >= 0) {
                Input::ReleaseTouch(finger, FromNormalised(event.tfinger.x, event.tfinger.y));
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

void EventPump::Pump() {
    auto* window = static_cast<SDL_Window*>(Window::nativeHandle());
    if (!window) {
        return;
    }
    PumpState& state = Services::Get<PumpState>();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        OnEvent(state, window, event);
        // A later motion or release of a forgotten finger finds no id and is skipped until that
        // finger goes down again.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Everything held was let go by the focus change; forget the fingers too.
            state.fingers.clear();
        }
    }
}

}  // namespace Orrin
