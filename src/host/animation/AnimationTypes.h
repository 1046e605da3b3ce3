#pragma once
// Makes the animation classes findable by name, for templates and data files.

namespace Orrin {

/// Registers clips, controllers, the override controller, animators and animations.
/// Harmless when called again.
void RegisterAnimationTypes();

}  // namespace Orrin
