#pragma once
// Makes the particle classes findable by name, for templates and scenes: the host calls this
// at start.

namespace Orrin {

/// Registers particle systems and their renderers. Harmless when called again.
void RegisterParticleTypes();

}  // namespace Orrin
