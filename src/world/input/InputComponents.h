#pragma once
// Makes the input components findable by name, for templates and scenes: the client calls this
// at start.

namespace Dorva {

/// Registers the input module, the joystick and its ring. Harmless when called again.
void RegisterInputComponents();

}  // namespace Dorva
