/*
 * Hands the depth, sprite mesh and particle components to the type registry one after another;
 * there is no guard here, so a second call runs every registration again.
 */
#include "ui/widgets/depth/DepthTypes.h"

#include "host/object/Fields.h"
#include "host/object/TypeInfo.h"
#include "ui/widgets/depth/SpriteMeshRenderer.h"
#include "ui/widgets/depth/UICustomDepth.h"
#include "ui/widgets/depth/UIDepth.h"
#include "ui/widgets/depth/UIParticleLayout.h"
#include "ui/widgets/depth/UIParticleMask.h"

void RegisterDepthTypes() {
    Orrin::Types::Register<UIDepth>();
    Orrin::Types::Register<UICustomDepth>();
    Orrin::Types::Register<SpriteMeshRenderer>();
    Orrin::Types::Register<UIParticleLayout>();
    Orrin::Types::Register<UIParticleMask>();
}
