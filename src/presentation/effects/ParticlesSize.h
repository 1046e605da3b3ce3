#pragma once
// Scales the particle systems under its object: start size, speed, rotation and gravity,
// always from the values they had when it started.
#include "base/Handle.h"
#include "host/object/Component.h"

#include <cstdint>
#include <vector>

namespace Orrin {
class ParticleSystem;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class ParticlesSize final : public Orrin::Behaviour {
    ORRIN_OBJECT(ParticlesSize, Orrin::Behaviour)

public:
    static void Describe(Orrin::Fields<ParticlesSize>& fields);

    void ScaleParticleSystem(float scale);

    float m_scale = 1.0f;
    std::vector<Orrin::Ref<Orrin::ParticleSystem>> particles;
    std::vector<float> OldStartSize;
    std::vector<float> OldStartSpeed;
    std::vector<float> OldStartRotation;
    std::vector<float> OldgravityModifier;
    std::int32_t particlesLength = 0;

protected:
    void Start() override;
};

}  // namespace Dorva
