#pragma once
// Acts once every particle system under its object (those active when it started) has
// stopped: destroys the object, hides it, or calls back; again every frame while they stay
// stopped.
#include "base/Callback.h"
#include "base/Handle.h"
#include "host/object/Component.h"

#include <vector>

namespace Orrin {
class ParticleSystem;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class ParticleAutoFinish final : public Orrin::Behaviour {
    ORRIN_OBJECT(ParticleAutoFinish, Orrin::Behaviour)

public:
    enum class AutoAction { Destory = 0, Hide = 1, Callback = 2 };

    static void Describe(Orrin::Fields<ParticleAutoFinish>& fields);

    void SetCallback(Orrin::Action callback) { onParticleFinish = std::move(callback); }

    AutoAction autoAction = AutoAction::Destory;
    std::vector<Orrin::Ref<Orrin::ParticleSystem>> particleSystems;
    Orrin::Action onParticleFinish;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Dorva
