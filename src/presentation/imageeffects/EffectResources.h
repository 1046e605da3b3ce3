#pragma once
// Makes the image effects' shaders and textures part of the built-in resources, where the
// catalogue finds them ("Shader/MobileBloom.shader", "raindrop_02", ...), and makes the shaders
// that effects find by name ("Hidden/MP_Blood", "Hidden/MP_Glow"). The client installs them at
// start, and effects call this before they load anything; once per host is enough, more is
// harmless.
namespace Dorva::EffectResources {

void Install();

}  // namespace Dorva::EffectResources
