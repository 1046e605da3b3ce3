#pragma once
// How many particles a system emits: `rateOverTime` a second (a curve reads the cycle, 0 to
// 1), plus its bursts.
#include "host/particles/ParticleBurst.h"

#include <span>
#include <vector>

namespace Orrin {

struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    int burstCount() const { return static_cast<int>(bursts.size()); }
    /// Throws `IndexRange` outside the bursts.
    const ParticleBurst& GetBurst(int index) const;
    void SetBurst(int index, const ParticleBurst& burst);
    void SetBursts(std::span<const ParticleBurst> list) { bursts.assign(list.begin(), list.end()); }

    template <class F>
    static void Describe(F& fields) {
        fields.Add("enabled", &EmissionModule::enabled)
            .Add("rateOverTime", &EmissionModule::rateOverTime)
            .Add("bursts", &EmissionModule::bursts);
    }
};

}  // namespace Orrin
