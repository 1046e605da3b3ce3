#include "core/assets/AssetsBehaviour.h"

#include "host/object/Fields.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(AssetsBehaviour, "Dorva.Assets.AssetsBehaviour")
ORRIN_DEFINE_TYPE(AssetsUnloadRunner, "Dorva.Assets.UnloadRunner")

}  // namespace Dorva
