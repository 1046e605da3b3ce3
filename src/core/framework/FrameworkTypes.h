#pragma once

namespace Dorva {

/// Makes the framework's components nameable in templates and scenes.
void RegisterFrameworkTypes();

}  // namespace Dorva
