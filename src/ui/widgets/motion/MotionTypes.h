#pragma once
// Makes the tween components findable by name, so that templates can carry them: the client
// calls this at start.

namespace Dorva {

/// Harmless when called again.
void RegisterMotionTypes();

}  // namespace Dorva
