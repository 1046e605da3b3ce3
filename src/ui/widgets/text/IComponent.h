#pragma once
// Marks the framework's own components, as against the toolkit's.

namespace Dorva {

class IComponent {
protected:
    ~IComponent() = default;
};

}  // namespace Dorva
