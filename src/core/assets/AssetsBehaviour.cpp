/*
 * Defines the host type of the component that runs asynchronous loads.
 */
#include "core/assets/AssetsBehaviour.h"

#include "host/object/Fields.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(AssetsBehaviour, "Dorva.Assets.AssetsBehaviour")

}  // namespace Dorva
