#pragma once
// Makes the toolkit's components findable by name, so that templates and scenes can carry them:
// the host calls this at start.

namespace Orrin {

/// Registers canvases, graphics, masks, effects, the event system and its modules, controls and
/// layout components. Harmless when called again.
void RegisterUITypes();

}  // namespace Orrin
