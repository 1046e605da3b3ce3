#pragma once
// Marker interfaces that tell the system's own UI components apart; they have no operations.

namespace Dorva {

class IControl {
protected:
    ~IControl() = default;
};

class IComponent {
protected:
    ~IComponent() = default;
};

}  // namespace Dorva
