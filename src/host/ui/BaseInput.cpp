/*
 * Each query goes straight to the platform's static `Input`, and no state is kept here, so a
 * subclass can replace some of the methods and leave the others reading the real devices.
 */
#include "host/ui/BaseInput.h"

#include "host/object/Fields.h"
#include "host/platform/Input.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(BaseInput, "Orrin.EventSystems.BaseInput")

std::string BaseInput::compositionString() const {
    return Input::compositionString();
}

std::string BaseInput::inputString() const {
    return Input::inputString();
}

bool BaseInput::GetKey(KeyCode key) const {
    return Input::GetKey(key);
}

bool BaseInput::GetKeyDown(KeyCode key) const {
    return Input::GetKeyDown(key);
}

bool BaseInput::mousePresent() const {
    return Input::mousePresent();
}

Vector2 BaseInput::mousePosition() const {
    // The platform reports three components; z is dropped.
    Vector3 p = Input::mousePosition();
    return {p.x, p.y};
}

Vector2 BaseInput::mouseScrollDelta() const {
    return Input::mouseScrollDelta();
}

bool BaseInput::GetMouseButton(int button) const {
    return Input::GetMouseButton(button);
}

bool BaseInput::GetMouseButtonDown(int button) const {
    return Input::GetMouseButtonDown(button);
}

bool BaseInput::GetMouseButtonUp(int button) const {
    return Input::GetMouseButtonUp(button);
}

bool BaseInput::touchSupported() const {
    return Input::touchSupported();
}

// A subclass that overrides this should override `GetTouch` as well: the base version still
// indexes the platform's own touches, whose number may differ.
int BaseInput::touchCount() const {
    return Input::touchCount();
}

Touch BaseInput::GetTouch(int index) const {
    return Input::GetTouch(index);
}

}  // namespace Orrin
