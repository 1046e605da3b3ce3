#pragma once
// Makes the atlases, atlas images, fonts and text widgets findable by the names templates use.

namespace Dorva {

/// Registers the widget text layer's components. Harmless when called again.
void RegisterTextTypes();

}  // namespace Dorva
