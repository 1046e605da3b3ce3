#pragma once
// Touches, mouse and keys as the current frame sees them.
//
// Sources (the window's event pump, an input file, a test) feed changes between frames; the
// frame loop then calls `BeginFrame`, which turns what was fed into this frame's state: the
// touch list with phases, and the keys and buttons that went down or up. Queries answer for the
// whole frame. A finger that goes down and up within one frame is seen as began in that frame
// and ended in the next, so that every touch shows both phases.
//
// Positions are screen pixels from the bottom left. Query errors throw: `GetTouch` past the end
// `IndexRange`, a mouse button outside 0..2 `ArgumentRange`, an unknown key name `Argument`.
#include "base/math/Vector.h"
#include "host/platform/KeyCode.h"
#include "host/platform/Touch.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }
    /// When false, a second finger is ignored while one is down.
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);
    /// When true (the default), the first finger also moves the mouse and holds its left button.
    static bool simulateMouseWithTouches();
    static void setSimulateMouseWithTouches(bool simulate);

    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    /// A key or a mouse button is held / went down this frame.
    static bool anyKey();
    static bool anyKeyDown();

    /// The text typed this frame, in UTF-8, as the keyboard or the input method committed it.
    static const std::string& inputString();
    /// The input method's text still being composed, in UTF-8; empty when none is.
    static const std::string& compositionString();
    /// Whether the on-screen keyboard is up: it is while a text field has the focus.
    static bool keyboardVisible();
    /// Called by text fields as they take and lose the focus.
    static void SetKeyboardVisible(bool visible);

    // Feeding, between frames. A change that makes no sense (moving a finger that is not down)
    // is dropped: sources are real devices, and input files are checked when read.
    static void PressTouch(int fingerId, Vector2 position, TouchType type = TouchType::Direct);
    static void MoveTouch(int fingerId, Vector2 position);
    static void ReleaseTouch(int fingerId, Vector2 position);
    static void CancelTouch(int fingerId);
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void MoveMouse(Vector2 position);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void ScrollMouse(Vector2 delta);
    static void SetMousePresent(bool present);
    /// Text typed, added to what this frame types; bytes that are no UTF-8 become U+FFFD.
    static void TypeText(std::string_view text);
    /// The composition the input method shows now; empty ends it.
    static void SetCompositionText(std::string_view text);
    /// Lets go of everything held: keys and buttons go up, touches are canceled. Losing focus
    /// does this, since the releases will never arrive.
    static void ReleaseAll();

    /// Makes what was fed since the last call this frame's state. `unscaledTime` is the frame's
    /// unscaled time, for touch times and tap counting.
    static void BeginFrame(double unscaledTime);
};

}  // namespace Orrin
