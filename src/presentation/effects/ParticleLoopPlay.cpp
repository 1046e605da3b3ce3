/*
 * Counts frame time in one timer that serves two phases: first the initial delay, then the
 * repeating interval. `delayFinish` marks the change from one to the other, and the interval is
 * drawn once in `Awake`, so the same one is used for each replay.
 */
#include "presentation/effects/ParticleLoopPlay.h"

#include "base/math/Random.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "presentation/effects/ParticleLength.h"
#include "presentation/effects/ParticleSetLod.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(ParticleLoopPlay, "ParticleLoopPlay")

void ParticleLoopPlay::Describe(Orrin::Fields<ParticleLoopPlay>& fields) {
    fields.Add("delayTime", &ParticleLoopPlay::delayTime)
        .Add("intervalMin", &ParticleLoopPlay::intervalMin)
        .Add("intervalMax", &ParticleLoopPlay::intervalMax)
        .Add("particleEffect", &ParticleLoopPlay::particleEffect);
}

void ParticleLoopPlay::Awake() {
    length = ParticleSystemLength(&sceneObject());
    interval = Orrin::Random::Default().Range(intervalMin, intervalMax) + length;
}

void ParticleLoopPlay::Update() {
    timer += static_cast<float>(Orrin::World::Current().times().deltaTime);
    if (!delayFinish) {
        if (timer > static_cast<float>(delayTime)) {
            timer = 0.0f;
            delayFinish = true;
        }
        return;
    }
    if (timer >= interval) {
        // Subtracting keeps the overshoot: with an interval of 4, a timer at 4.1 carries 0.1 into
        // the next round, so late frames do not add up to drift.
        timer -= interval;
        if (particleEffect) {
            sceneObject().SetActive(false);
            sceneObject().SetActive(true);
        }
    }
}

}  // namespace Dorva
