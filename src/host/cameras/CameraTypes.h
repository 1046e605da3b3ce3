#pragma once
// Makes the virtual-camera classes findable by name, for templates and scenes, and installs
// the brains' late step: the host calls this at start.

namespace Orrin {

/// Registers the shots, bodies and the brain, and installs the brains' step. Harmless when
/// called again.
void InstallCameras();

}  // namespace Orrin
