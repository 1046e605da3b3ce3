#pragma once
// Replays an effect at random intervals: after `delayTime` seconds, every play length plus a
// random pause in [intervalMin, intervalMax], it switches its object off and on again (which
// restarts its particle systems) when it has an effect to replay.
#include "base/Handle.h"
#include "host/object/Component.h"

#include <cstdint>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class ParticleSetLod;

class ParticleLoopPlay final : public Orrin::Behaviour {
    ORRIN_OBJECT(ParticleLoopPlay, Orrin::Behaviour)

public:
    static void Describe(Orrin::Fields<ParticleLoopPlay>& fields);

    std::int32_t delayTime = 0;
    float intervalMin = 3.0f;
    float intervalMax = 5.0f;
    float timer = 0.0f;
    float interval = 1.0f;
    float length = 0.0f;
    bool delayFinish = false;
    Orrin::Ref<ParticleSetLod> particleEffect;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Dorva
