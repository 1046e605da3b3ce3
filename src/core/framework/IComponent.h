#pragma once
// Marks the game's own components (widgets, controls), so that tools and views can tell them
// from the host's. It has no members.

namespace Dorva {

class IComponent {
protected:
    ~IComponent() = default;
};

}  // namespace Dorva
