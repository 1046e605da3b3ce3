#include "host/render/RenderCounters.h"

#include "host/render/Graphics.h"

namespace Orrin {

// The reference is to the figures themselves, so callers increment them in place.
RenderStats& RenderCounters::stats() {
    return Graphics::stats();
}

}  // namespace Orrin
