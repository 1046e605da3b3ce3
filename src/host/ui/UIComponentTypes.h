#pragma once
// Makes the UI toolkit's components findable by name, for templates and scenes: the host calls
// this at start.

namespace Orrin {

/// Registers canvases, graphics, controls, layout and the pointer-event system. Harmless when
/// called again.
void RegisterUIComponentTypes();

}  // namespace Orrin
