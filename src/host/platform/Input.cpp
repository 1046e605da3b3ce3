/*
 * Gathers touch, mouse, key and text changes as they are fed and makes them visible frame by
 * frame. Touch changes queue in `fed`; `BeginFrame` runs them through `Apply`, which updates
 * `active` or leaves a change waiting, and then copies `active` to the `touches` that queries
 * read. Down and up flags, scrolling and text collect in fields for the next frame and are
 * switched over in the same call. Held keys, held buttons and the mouse position are different:
 * they change as soon as they are fed.
 */
#include "host/platform/Input.h"

#include "base/text/Utf.h"

#include "base/Error.h"
#include "base/Services.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace Orrin {

namespace {

// Taps closer than this in time and space count as one multiple tap.
constexpr double kTapInterval = 0.3;
constexpr float kTapDistance = 30.0f;
constexpr int kButtons = 3;

enum class Change { Press, Move, Release, Cancel };

struct Fed {
    Change change;
    int fingerId;
    Vector2 position;
    TouchType type;
};

struct Active {
    Touch touch;
    double changedAt = 0.0;
};

// Edges, not states: what went down or up. A key tapped between two frames is in both sets though
// it is no longer held.
struct Flags {
    std::set<KeyCode> down;
    std::set<KeyCode> up;
    std::array<bool, kButtons> buttonDown{};
    std::array<bool, kButtons> buttonUp{};
};

struct InputState {
    std::vector<Fed> fed;
    // Touches in the order they began, including those that finished this frame; `BeginFrame`
    // drops them at the next one.
    std::vector<Active> active;
    std::vector<Touch> touches;
    std::set<int> ignored;
    bool multiTouch = true;
    bool simulateMouse = true;
    int mouseFinger = -1;

    // Negative until a touch has been released, so the first press can't count as a repeat.
    double lastTapAt = -1.0;
    Vector2 lastTapPosition;
    int lastTapCount = 0;

    std::set<KeyCode> held;
    std::array<bool, kButtons> buttonHeld{};
    Flags next;
    Flags frame;
    Vector2 mouse;
    Vector2 scrollNext;
    Vector2 scroll;
    std::string typedNext;
    std::string typed;
    std::string composingNext;
    std::string composing;
    bool mousePresent = true;
    bool keyboardVisible = false;
};

InputState& State() {
    return Services::Get<InputState>();
}

int CheckButton(int button) {
    if (button < 0 || button >= kButtons) {
        ThrowArgumentRange("button", "must be 0, 1 or 2, not " + std::to_string(button));
    }
    return button;
}

KeyCode Named(std::string_view name) {
    std::optional<KeyCode> key = KeyCodeFromName(name);
    if (!key) {
        ThrowArgument("name", "no key is named '" + std::string(name) + "'");
    }
    return *key;
}

// The pointer goes into `active`, so it is good only until that vector grows or shrinks. `Apply`
// adds an element only when nothing was found.
Active* Find(InputState& state, int fingerId) {
    for (Active& active : state.active) {
        if (active.touch.fingerId == fingerId) {
            return &active;
        }
    }
    return nullptr;
}

bool Finished(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// Measures from the last release to this press. After a single tap released at 1.0, a press 10
// pixels away at 1.2 counts 2; at 1.4 the gap of 0.4 is over 0.3 and the count starts again at 1.
int TapCount(InputState& state, Vector2 position, double now) {
    Vector2 d = position - state.lastTapPosition;
    bool near = state.lastTapAt >= 0.0 && now - state.lastTapAt <= kTapInterval &&
                d.x * d.x + d.y * d.y <= kTapDistance * kTapDistance;
    return near ? state.lastTapCount + 1 : 1;
}

// Applies one fed change; false when it has to wait for the next frame.
bool Apply(InputState& state, const Fed& fed, double now) {
    Active* active = Find(state, fed.fingerId);
    Touch* touch = active ? &active->touch : nullptr;
    switch (fed.change) {
        case Change::Press: {
            if (touch) {
                // The same finger is down again while its old touch is still to be shown as
                // finished, so the press waits until `BeginFrame` has dropped that touch.
                if (Finished(touch->phase)) {
                    return false;
                }
                touch->position = fed.position;
                return true;
            }
            // A finished touch isn't busy: with multi-touch off, a new finger may begin in the
            // very frame the last one ends.
            bool busy = std::any_of(state.active.begin(), state.active.end(),
                                    [](const Active& a) { return !Finished(a.touch.phase); });
            if (!state.multiTouch && busy) {
                state.ignored.insert(fed.fingerId);
                return true;
            }
            Active began;
            began.touch.fingerId = fed.fingerId;
            began.touch.position = fed.position;
            began.touch.rawPosition = fed.position;
            began.touch.type = fed.type;
            began.touch.phase = TouchPhase::Began;
            began.touch.tapCount = TapCount(state, fed.position, now);
            began.changedAt = now;
            state.active.push_back(began);
            return true;
        }
        case Change::Move:
            if (!touch || Finished(touch->phase)) {
                return true;
            }
            // A touch that began this frame keeps that phase and takes the new position without a
            // delta. Otherwise the moves within a frame add up: from x 0 to 5 to 8 leaves a delta
            // of 8.
            if (touch->phase != TouchPhase::Began && !(touch->position == fed.position)) {
                touch->phase = TouchPhase::Moved;
                touch->deltaPosition += fed.position - touch->position;
            }
            touch->position = fed.position;
            return true;
        case Change::Release:
        case Change::Cancel:
            if (!touch) {
                state.ignored.erase(fed.fingerId);
                return true;
            }
            if (Finished(touch->phase)) {
                return true;
            }
            // Ending it now would overwrite Began before a query could see it, so the release
            // waits a frame.
            if (touch->phase == TouchPhase::Began) {
                return false;
            }
            touch->phase = fed.change == Change::Release ? TouchPhase::Ended : TouchPhase::Canceled;
            // A cancel carries no position, so the touch stays where it was, and the tap record is
            // left alone.
            if (fed.change == Change::Release) {
                touch->deltaPosition += fed.position - touch->position;
                touch->position = fed.position;
                state.lastTapAt = now;
                state.lastTapPosition = touch->position;
                state.lastTapCount = touch->tapCount;
            }
            return true;
    }
    return true;
}

// `flags` chooses the frame that sees the press: devices pass `next`, `SimulateMouse` passes
// `frame`. Mouse and finger share `buttonHeld`, so a press while the button is held sets no flag.
void PressButton(InputState& state, Flags& flags, int button) {
    if (!state.buttonHeld[button]) {
        state.buttonHeld[button] = true;
        flags.buttonDown[button] = true;
    }
}

void ReleaseButton(InputState& state, Flags& flags, int button) {
    if (state.buttonHeld[button]) {
        state.buttonHeld[button] = false;
        flags.buttonUp[button] = true;
    }
}

// The first finger stands in for the mouse's left button.
void SimulateMouse(InputState& state) {
    if (state.mouseFinger >= 0) {
        Active* active = Find(state, state.mouseFinger);
        if (!active) {
            state.mouseFinger = -1;
            return;
        }
        state.mouse = active->touch.position;
        if (Finished(active->touch.phase)) {
            ReleaseButton(state, state.frame, 0);
            state.mouseFinger = -1;
        }
        return;
    }
    // Only a touch that begins as the oldest one takes the mouse. If the driving finger lifts
    // while a second stays down, the second is past Began and does not take over.
    if (!state.active.empty() && state.active.front().touch.phase == TouchPhase::Began) {
        state.mouseFinger = state.active.front().touch.fingerId;
        state.mouse = state.active.front().touch.position;
        PressButton(state, state.frame, 0);
    }
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& list = State().touches;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        ThrowIndex(index, static_cast<long long>(list.size()));
    }
    return list[static_cast<std::size_t>(index)];
}

// Refers to the list itself, which the next `BeginFrame` rebuilds; copy it to keep it.
const std::vector<Touch>& Input::touches() {
    return State().touches;
}
bool Input::multiTouchEnabled() {
    return State().multiTouch;
}
void Input::setMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}
bool Input::simulateMouseWithTouches() {
    return State().simulateMouse;
}
void Input::setSimulateMouseWithTouches(bool simulate) {
    State().simulateMouse = simulate;
}

Vector3 Input::mousePosition() {
    Vector2 p = State().mouse;
    return {p.x, p.y, 0.0f};
}

Vector2 Input::mouseScrollDelta() {
    return State().scroll;
}
bool Input::mousePresent() {
    return State().mousePresent;
}
bool Input::GetMouseButton(int button) {
    return State().buttonHeld[CheckButton(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return State().frame.buttonDown[CheckButton(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return State().frame.buttonUp[CheckButton(button)];
}

bool Input::GetKey(KeyCode key) {
    return State().held.contains(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return State().frame.down.contains(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return State().frame.up.contains(key);
}
bool Input::GetKey(std::string_view name) {
    return GetKey(Named(name));
}
bool Input::GetKeyDown(std::string_view name) {
    return GetKeyDown(Named(name));
}
bool Input::GetKeyUp(std::string_view name) {
    return GetKeyUp(Named(name));
}

bool Input::anyKey() {
    const InputState& state = State();
    return !state.held.empty() ||
           std::any_of(state.buttonHeld.begin(), state.buttonHeld.end(), [](bool b) { return b; });
}

bool Input::anyKeyDown() {
    const Flags& frame = State().frame;
    return !frame.down.empty() ||
           std::any_of(frame.buttonDown.begin(), frame.buttonDown.end(), [](bool b) { return b; });
}

void Input::PressTouch(int fingerId, Vector2 position, TouchType type) {
    State().fed.push_back({Change::Press, fingerId, position, type});
}

void Input::MoveTouch(int fingerId, Vector2 position) {
    State().fed.push_back({Change::Move, fingerId, position, TouchType::Direct});
}

void Input::ReleaseTouch(int fingerId, Vector2 position) {
    State().fed.push_back({Change::Release, fingerId, position, TouchType::Direct});
}

void Input::CancelTouch(int fingerId) {
    State().fed.push_back({Change::Cancel, fingerId, {}, TouchType::Direct});
}

// `held` changes at once and the flag follows at the next `BeginFrame`. A repeated press inserts
// nothing and so raises no second flag.
void Input::PressKey(KeyCode key) {
    InputState& state = State();
    if (state.held.insert(key).second) {
        state.next.down.insert(key);
    }
}

void Input::ReleaseKey(KeyCode key) {
    InputState& state = State();
    if (state.held.erase(key) > 0) {
        state.next.up.insert(key);
    }
}

void Input::MoveMouse(Vector2 position) {
    State().mouse = position;
}

void Input::PressMouseButton(int button) {
    InputState& state = State();
    PressButton(state, state.next, CheckButton(button));
}

void Input::ReleaseMouseButton(int button) {
    InputState& state = State();
    ReleaseButton(state, state.next, CheckButton(button));
}

void Input::ScrollMouse(Vector2 delta) {
    State().scrollNext += delta;
}
void Input::SetMousePresent(bool present) {
    State().mousePresent = present;
}

bool Input::keyboardVisible() {
    return State().keyboardVisible;
}

void Input::SetKeyboardVisible(bool visible) {
    State().keyboardVisible = visible;
}

const std::string& Input::inputString() {
    return State().typed;
}

const std::string& Input::compositionString() {
    return State().composing;
}

void Input::TypeText(std::string_view text) {
    State().typedNext += Utf::Sanitize(text);
}

void Input::SetCompositionText(std::string_view text) {
    State().composingNext = Utf::Sanitize(text);
}

void Input::ReleaseAll() {
    InputState& state = State();
    state.composingNext.clear();
    // `ReleaseKey` erases from `held`, so the loop walks a copy. Touches are canceled through the
    // queue and stay listed until the next `BeginFrame`; text already typed is kept.
    for (KeyCode key : std::set<KeyCode>(state.held)) {
        ReleaseKey(key);
    }
    for (int button = 0; button < kButtons; ++button) {
        ReleaseButton(state, state.next, button);
    }
    for (const Active& active : state.active) {
        CancelTouch(active.touch.fingerId);
    }
}

void Input::BeginFrame(double unscaledTime) {
    InputState& state = State();
    // Finished touches have had their frame. They go before anything is applied, which lets a
    // waiting press reuse the finger id.
    std::erase_if(state.active, [](const Active& a) { return Finished(a.touch.phase); });
    for (Active& active : state.active) {
        // Reset before applying: left at Began, a touch would make its release wait forever.
        active.touch.phase = TouchPhase::Stationary;
        active.touch.deltaPosition = {};
    }

    std::vector<Fed> waiting;
    std::set<int> waitingFingers;
    for (const Fed& fed : state.fed) {
        // Once a finger's change waits, its later changes wait behind it, in order.
        if (waitingFingers.contains(fed.fingerId) || !Apply(state, fed, unscaledTime)) {
            waitingFingers.insert(fed.fingerId);
            waiting.push_back(fed);
        }
    }
    // A tap fed whole shows Began in this frame, Ended in the next, and is gone in the third.
    state.fed = std::move(waiting);

    state.touches.clear();
    for (Active& active : state.active) {
        // For a new touch `changedAt` is the current time, so its first `deltaTime` is 0. One that
        // began at 2.0 and first moves at 2.5 gets 0.5; while stationary it keeps the last value.
        if (active.touch.phase != TouchPhase::Stationary) {
            active.touch.deltaTime = static_cast<float>(unscaledTime - active.changedAt);
            active.changedAt = unscaledTime;
        }
        state.touches.push_back(active.touch);
    }

    state.frame = state.next;
    state.next = Flags{};
    state.scroll = state.scrollNext;
    state.scrollNext = {};
    state.typed = std::move(state.typedNext);
    state.typedNext.clear();
    // Copied and not cleared: a composition lasts until `SetCompositionText` changes it or
    // `ReleaseAll` ends it.
    state.composing = state.composingNext;
    // Has to follow the switch from `next` to `frame`, which would otherwise wipe the button flags
    // set here.
    if (state.simulateMouse) {
        SimulateMouse(state);
    }
}

}  // namespace Orrin
