#pragma once
// Speeds up (or slows down) the animators and particle systems under its object by `speed`
// while it is enabled: animators play at `speed`, start delays and lifetimes are divided by
// it and rotation rates multiplied. Disabling puts the particle values back.
//
// The originals are saved once per enabling, so calling `Accelerate` again while enabled (for
// a new speed) still works from them, and so does collecting the systems again while enabled.
#include "base/Handle.h"
#include "base/math/Vector3.h"
#include "host/object/Component.h"
#include "host/particles/MinMaxCurve.h"

#include <vector>

namespace Orrin {
class Animator;
class ParticleSystem;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class ParticleAccelerator final : public Orrin::Behaviour {
    ORRIN_OBJECT(ParticleAccelerator, Orrin::Behaviour)

public:
    static void Describe(Orrin::Fields<ParticleAccelerator>& fields);

    /// Applies `speed`. Throws `ArgumentRange` for a speed of 0 or not a number, before
    /// anything changed.
    void Accelerate();

    // Scripts may run these hooks themselves.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float speed = 1.0f;
    std::vector<Orrin::Ref<Orrin::Animator>> m_Animators;
    std::vector<Orrin::Ref<Orrin::ParticleSystem>> m_ParticleSystems;
    std::vector<Orrin::MinMaxCurve> m_StartDelayList;
    std::vector<Orrin::MinMaxCurve> m_StartLifetimeList;
    std::vector<Orrin::Vector3> m_RotationOverLifetimeList;

private:
    void Save();
    /// Puts the saved values back, if any are saved.
    void Restore();
    bool m_saved = false;
};

}  // namespace Dorva
