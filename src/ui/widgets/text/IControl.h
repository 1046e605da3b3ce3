#pragma once
// Marks the framework's controls, so that tools can find them among a view's components.

namespace Dorva {

class IControl {
protected:
    ~IControl() = default;
};

}  // namespace Dorva
