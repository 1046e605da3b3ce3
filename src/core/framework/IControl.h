#pragma once
// Marks a component that takes the player's input (a joystick, a control of a view).
#include "core/framework/IComponent.h"

namespace Dorva {

class IControl : public IComponent {
protected:
    ~IControl() = default;
};

}  // namespace Dorva
