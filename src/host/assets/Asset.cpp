#include "host/assets/Asset.h"

#include "host/object/Fields.h"
#include "host/object/World.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(Asset, "Orrin.Asset")

void Asset::DestroyNow() {
    MarkDestroyed();
    // Counted holders still point at the memory; the last of them frees it.
    if (strongCount() == 0) {
        World::Current().Bury(this);
    }
}

}  // namespace Orrin
