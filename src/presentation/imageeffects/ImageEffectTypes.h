#pragma once
// Lets templates and scenes name the camera's image effects, the render screen and its copy pass,
// and the light components.
namespace Dorva {

void RegisterImageEffectTypes();

}  // namespace Dorva
