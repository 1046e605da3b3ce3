#pragma once
// Makes the renderer's components findable by name, for templates and scenes: the host calls
// this at start. Assets (materials, textures, meshes) are found through the asset layer.

namespace Orrin {

/// Registers cameras, lights, projectors and renderers. Harmless when called again.
void RegisterRenderComponentTypes();

}  // namespace Orrin
