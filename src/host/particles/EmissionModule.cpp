/*
 * Gives range-checked access to single bursts; the setter calls the getter first, so a bad index
 * throws before anything is written.
 */
#include "host/particles/EmissionModule.h"

#include "base/Error.h"

namespace Orrin {

const ParticleBurst& EmissionModule::GetBurst(int index) const {
    if (index < 0 || index >= burstCount()) {
        ThrowIndex(index, burstCount());
    }
    return bursts[static_cast<std::size_t>(index)];
}

void EmissionModule::SetBurst(int index, const ParticleBurst& burst) {
    GetBurst(index);
    bursts[static_cast<std::size_t>(index)] = burst;
}

}  // namespace Orrin
