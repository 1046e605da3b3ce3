/*
 * Registers the tutorial's component types and then installs the shader and material that the
 * mask's hole is drawn with, all in one call.
 */
#include "ui/widgets/guide/GuideTypes.h"

#include "host/object/Fields.h"
#include "host/object/TypeInfo.h"
#include "ui/widgets/guide/EventPenetrate.h"
#include "ui/widgets/guide/EventRelay.h"
#include "ui/widgets/guide/GuideMask.h"
#include "ui/widgets/guide/GuideResources.h"

namespace Dorva {

void RegisterGuideTypes() {
    Orrin::Types::Register<GuideMask>();
    Orrin::Types::Register<EventRelay>();
    Orrin::Types::Register<EventPenetrate>();
    GuideResources::Install();
}

}  // namespace Dorva
