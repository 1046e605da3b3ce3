#include "host/render/RenderAsset.h"

#include "host/object/Fields.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(RenderAsset, "Orrin.RenderAsset")

void RenderAsset::DestroyNow() {
    ReleaseGpu();
    if (strongCount() > 0) {
        // Counted holders still point here; the last of them frees the memory.
        MarkDestroyed();
        return;
    }
    Object::DestroyNow();
}

}  // namespace Orrin
