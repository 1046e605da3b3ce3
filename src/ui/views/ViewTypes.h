#pragma once
// Makes the view system's components findable by name, so that templates can carry them: the
// client calls this at start.

namespace Dorva {

/// Registers the view settings, echelons, component collections, view roots, view stacks, UI
/// states and tab buttons, and the small components they use. Harmless when called again.
void RegisterViewTypes();

}  // namespace Dorva
