#pragma once
// Makes the classes of authored files findable by name, with those of the object model.

namespace Orrin {

/// Registers templates and data assets, and the object model's classes. Harmless when called
/// again.
void RegisterSceneTypes();

}  // namespace Orrin
