#pragma once
// Makes the physics components findable by name, for templates and scenes: the host calls this
// at start.

namespace Orrin {

/// Registers colliders, rigid bodies and character controllers. Harmless when called again.
void RegisterPhysicsTypes();

}  // namespace Orrin
