#pragma once
// How long the particle systems under an object play, as effects and their records read it.

namespace Orrin {
class SceneObject;
}

namespace Dorva {

/// Seconds until the last particle system under `go` (inactive ones included) is done: its
/// start delay, bursts, lifetime and, when it emits over time, its duration, divided by its
/// simulation speed, plus the delay of a `Delay` on its parent or grandparent. -1 when an
/// emitting system loops; 0 for no object or nothing that emits.
float ParticleSystemLength(Orrin::SceneObject* go);

}  // namespace Dorva
