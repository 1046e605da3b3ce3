#pragma once
// Makes the cell groups findable by name, so that templates can carry them: the client calls
// this at start.

namespace Dorva {

/// Harmless when called again.
void RegisterGroupTypes();

}  // namespace Dorva
