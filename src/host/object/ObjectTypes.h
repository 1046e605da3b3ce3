#pragma once
// Makes the object model's own classes findable by name: the host calls this at start.

namespace Orrin {

/// Registers scene objects, components, behaviours, script components, transforms and rect
/// transforms. Harmless when called again.
void RegisterObjectTypes();

}  // namespace Orrin
