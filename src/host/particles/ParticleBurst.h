#pragma once
// A number of particles emitted at once, `time` seconds into each cycle, and again every
// `repeatInterval` seconds for `cycleCount` times in all (0 repeats for the rest of the cycle).
#include "host/particles/MinMaxCurve.h"

namespace Orrin {

struct ParticleBurst {
    float time = 0.0f;
    /// Particles a burst emits, drawn each time it fires.
    MinMaxCurve count = 30.0f;
    int cycleCount = 1;
    /// Below 0.01 counts as 0.01.
    float repeatInterval = 0.01f;
    /// Chance, 0 to 1, that a cycle of the burst fires at all.
    float probability = 1.0f;

    ParticleBurst() = default;
    ParticleBurst(float at, MinMaxCurve particles, int cycles = 1, float interval = 0.01f)
        : time(at), count(particles), cycleCount(cycles), repeatInterval(interval) {}

    template <class F>
    static void Describe(F& fields) {
        fields.Add("time", &ParticleBurst::time)
            .Add("count", &ParticleBurst::count)
            .Add("cycleCount", &ParticleBurst::cycleCount)
            .Add("repeatInterval", &ParticleBurst::repeatInterval)
            .Add("probability", &ParticleBurst::probability);
    }
};

}  // namespace Orrin
