#pragma once
// The shaders that clip effects to a UI mask, as built-in resources under "Shader/UIMask/":
// "UI-Mask", which marks the mask's shape in the stencil and draws no colour, and a clipping
// twin of each built-in shader that effects draw with ("Shader/UIMask/Orrin/Sprite"), which
// draws only where the stencil is marked; the shaders are also found by name. The client installs
// them at start; once per host is enough, more is harmless.
namespace UIMaskShaders {

void Install();

}  // namespace UIMaskShaders
