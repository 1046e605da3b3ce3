/*
 * Registers the particle system and its renderer with the host's type registry, one call each.
 */
#include "host/particles/ParticleTypes.h"

#include "host/object/TypeInfo.h"
#include "host/particles/ParticleSystem.h"
#include "host/particles/ParticleSystemRenderer.h"

namespace Orrin {

void RegisterParticleTypes() {
    Types::Register<ParticleSystem>();
    Types::Register<ParticleSystemRenderer>();
}

}  // namespace Orrin
