/*
 * Enters three input component types in the host's type registry; another component added here
 * needs a Register call of its own.
 */
#include "world/input/InputComponents.h"

#include "host/object/TypeInfo.h"
#include "world/input/PlayerJoystick.h"
#include "world/input/ScrollCircle.h"
#include "world/input/StandaloneInputModuleAdv.h"

namespace Dorva {

void RegisterInputComponents() {
    Orrin::Types::Register<StandaloneInputModuleAdv>();
    Orrin::Types::Register<ScrollCircle>();
    Orrin::Types::Register<PlayerJoystick>();
}

}  // namespace Dorva
