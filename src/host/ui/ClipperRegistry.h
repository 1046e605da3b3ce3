#pragma once
// The clippers of the running host: each frame, after layout and before graphics regenerate,
// the canvas update asks every one of them to clip (`Cull`).
#include "host/ui/CanvasUpdateRegistry.h"

#include <vector>

namespace Orrin {

class ClipperRegistry {
public:
    /// Registering twice counts once. A clipper must unregister before it dies.
    static void Register(IClipper& clipper);
    static void Unregister(IClipper& clipper);
    /// Runs every clipper's `PerformClipping`, in the order they registered; an error in one
    /// is logged and the others still run. A clipper may unregister itself while it clips.
    static void Cull();
    static const std::vector<IClipper*>& clippers();
};

}  // namespace Orrin
