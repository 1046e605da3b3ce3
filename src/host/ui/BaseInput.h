#pragma once
// Where input modules read from: by default the platform's input. A module reads pointers and
// its navigation keys through its `input()`, and the selected input field its typed text,
// composition and editing keys, so a game can feed recorded or synthetic input by adding a
// subclass and setting it as the module's `inputOverride`. Without a mouse present the module
// sends no mouse events; without touch support it reads no touches.
#include "base/math/Vector.h"
#include "host/platform/KeyCode.h"
#include "host/platform/Touch.h"
#include "host/ui/UIBehaviour.h"

#include <string>

namespace Orrin {

class BaseInput : public UIBehaviour {
    ORRIN_OBJECT(BaseInput, UIBehaviour)
public:
    BaseInput() = default;

    /// Text being composed by an input method, not yet committed.
    virtual std::string compositionString() const;
    /// Text typed (and committed) this frame.
    virtual std::string inputString() const;
    virtual bool GetKey(KeyCode key) const;
    virtual bool GetKeyDown(KeyCode key) const;
    virtual bool mousePresent() const;
    /// Screen pixels from the bottom left.
    virtual Vector2 mousePosition() const;
    virtual Vector2 mouseScrollDelta() const;
    virtual bool GetMouseButton(int button) const;
    virtual bool GetMouseButtonDown(int button) const;
    virtual bool GetMouseButtonUp(int button) const;
    virtual bool touchSupported() const;
    virtual int touchCount() const;
    /// Throws `Index` outside 0..touchCount()-1.
    virtual Touch GetTouch(int index) const;
};

}  // namespace Orrin
