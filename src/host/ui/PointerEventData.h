#pragma once
// What an event handler is told: the event data every event has, the record of one pointer
// (a finger or a mouse button) kept across its press, drag and release, and a navigation move.
#include "base/Handle.h"
#include "base/math/Vector.h"
#include "host/ui/RaycastResult.h"

#include <vector>

namespace Orrin {

class BaseInputModule;
class Camera;
class EventSystem;
class SceneObject;

/// Whether an event was taken. A handle to one dies with it: the records of pointers live as
/// long as their pointer, the data of other events only for the call that sends them.
class AbstractEventData : public Mortal {
public:
    /// A handler that takes the event marks it used.
    virtual void Use() { m_used = true; }
    virtual void Reset() { m_used = false; }
    virtual bool used() const { return m_used; }

protected:
    AbstractEventData() = default;

private:
    bool m_used = false;
};

/// What a handler of the event system is told: the module that sent it and the selection.
class BaseEventData : public AbstractEventData {
public:
    BaseEventData() = default;
    BaseInputModule* currentInputModule = nullptr;
    SceneObject* selectedObject() const { return m_selected.TryGet(); }
    void setSelectedObject(SceneObject* object) { m_selected = Ref<SceneObject>(object); }

private:
    Ref<SceneObject> m_selected;
};

/// Whether an event was used or not, as a value scripts can name; the event system itself keeps
/// that as the event data's `used()`.
enum class EventHandle { Used = 0, Unused = 1 };

enum class InputButton { Left = 0, Right = 1, Middle = 2 };
enum class FramePressState { Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3 };

class PointerEventData : public BaseEventData {
public:
    int pointerId = -1;
    /// Screen pixels from the bottom left.
    Vector2 position;
    /// Movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    /// Unscaled seconds of the last click, and the clicks in a row within 0.3 s.
    float clickTime = 0;
    int clickCount = 0;
    Vector2 scrollDelta;
    bool useDragThreshold = true;
    bool dragging = false;
    bool eligibleForClick = false;
    InputButton button = InputButton::Left;

    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> lastPress;
    Ref<SceneObject> pointerDrag;
    Ref<SceneObject> pointerClick;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The objects the pointer is over, innermost first.
    std::vector<Ref<SceneObject>> hovered;

    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
};

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AxisEventData : public BaseEventData {
public:
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace Orrin
