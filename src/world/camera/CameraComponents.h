#pragma once
// Makes the main camera's components findable by name, for templates and scenes: the client
// calls this at start.

namespace Dorva {

/// Registers the camera controller and the shakes. Harmless when called again.
void RegisterCameraComponents();

}  // namespace Dorva
