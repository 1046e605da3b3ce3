#pragma once
// Makes the tutorial components findable by name, so that templates can carry them, and the
// hole's material loadable: the client calls this at start.

namespace Dorva {

/// Harmless when called again.
void RegisterGuideTypes();

}  // namespace Dorva
