/*
 * Passes four component classes to the host's type registry, one call each; a further component
 * that templates or scenes name needs its own line here.
 */
#include "core/framework/FrameworkTypes.h"

#include "core/framework/ClickEventListener.h"
#include "core/framework/DorvaEventListener.h"
#include "core/framework/MaterialStorage.h"
#include "core/framework/UI3dObjRoot.h"
#include "host/object/TypeInfo.h"

namespace Dorva {

void RegisterFrameworkTypes() {
    Orrin::Types::Register<ClickEventListener>();
    Orrin::Types::Register<DorvaEventListener>();
    Orrin::Types::Register<MaterialStorage>();
    Orrin::Types::Register<UI3dObjRoot>();
}

}  // namespace Dorva
