#pragma once
// A copy of one live particle, as `ParticleSystem::GetParticles` hands them out. Positions and
// velocities are in the system's simulation space; `rotation` is in degrees.
#include "base/math/Color.h"
#include "base/math/Vector.h"

#include <cstdint>

namespace Orrin {

class ParticleSystem;

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 0.0f;
    float remainingLifetime = 0.0f;
    float startSize = 0.0f;
    float rotation = 0.0f;
    Color startColor = Color::White();
    std::uint32_t randomSeed = 0;

    /// Its colour now: the start colour through the system's colour over lifetime.
    Color GetCurrentColor(const ParticleSystem& system) const;
    /// Its size now: the start size through the system's size over lifetime.
    float GetCurrentSize(const ParticleSystem& system) const;
    Vector3 GetCurrentSize3D(const ParticleSystem& system) const;
};

}  // namespace Orrin
