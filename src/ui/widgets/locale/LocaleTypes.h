#pragma once
// Makes the localisation layer's components and assets findable by the names templates use.

namespace Dorva {

/// Registers the key/value asset and the localised components. Harmless when called again.
void RegisterLocaleTypes();

}  // namespace Dorva
