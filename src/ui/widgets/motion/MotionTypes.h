#pragma once
// Makes the tween and animation components findable by name, so that templates can carry them:
// the client calls this at start.

namespace Dorva {

/// Harmless when called again.
void RegisterMotionTypes();

}  // namespace Dorva
