#include "host/render/RenderAsset.h"

namespace Orrin {

void RenderAsset::Destroy() {
    if (!alive()) {
        return;
    }
    ReleaseGpu();
    MarkDestroyed();
    if (strongCount() == 0) {
        delete this;
    }
}

}  // namespace Orrin
