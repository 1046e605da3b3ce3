/*
 * Hands the effect component classes to the host's type registry, one `Register` call for each.
 * The function keeps no state and the calls do not build on one another, so their order within the
 * list carries no meaning. A component added to the list needs its header among the includes as
 * well, since the template argument must be a declared type.
 */
#include "presentation/effects/EffectTypes.h"

#include "host/object/TypeInfo.h"
#include "presentation/effects/AssetAnysLoad.h"
#include "presentation/effects/CountMeshFilterData.h"
#include "presentation/effects/Delay.h"
#include "presentation/effects/EffectMgr.h"
#include "presentation/effects/EffectPro.h"
#include "presentation/effects/EffectWarningAnimation.h"
#include "presentation/effects/HelpCheckInScreen.h"
#include "presentation/effects/ParticleAccelerator.h"
#include "presentation/effects/ParticleAutoFinish.h"
#include "presentation/effects/ParticleLod.h"
#include "presentation/effects/ParticleLoopPlay.h"
#include "presentation/effects/ParticleSetLod.h"
#include "presentation/effects/ParticlesSize.h"

namespace Dorva {

void RegisterEffectTypes() {
    Orrin::Types::Register<AssetAnysLoad>();
    Orrin::Types::Register<CountMeshFilterData>();
    Orrin::Types::Register<Delay>();
    Orrin::Types::Register<EffectMgr>();
    Orrin::Types::Register<EffectPro>();
    Orrin::Types::Register<EffectWarningAnimation>();
    Orrin::Types::Register<HelpCheckInScreen>();
    Orrin::Types::Register<ParticleAccelerator>();
    Orrin::Types::Register<ParticleAutoFinish>();
    Orrin::Types::Register<ParticleLod>();
    Orrin::Types::Register<ParticleLoopPlay>();
    Orrin::Types::Register<ParticleSetLod>();
    Orrin::Types::Register<ParticlesSize>();
}

}  // namespace Dorva
