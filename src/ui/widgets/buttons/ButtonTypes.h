#pragma once
// Makes the buttons, toggles, sliders and drag forwarders findable by name, so that templates
// can carry them: the client calls this at start.

namespace Dorva {

/// Harmless when called again.
void RegisterButtonTypes();

}  // namespace Dorva
