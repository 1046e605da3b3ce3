/*
 * Registers the six core object classes with Types, one call per class, so a new class in this
 * group needs its own line here.
 */
#include "host/object/ObjectTypes.h"

#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/ScriptComponent.h"
#include "host/object/Transform.h"
#include "host/object/TypeInfo.h"

namespace Orrin {

void RegisterObjectTypes() {
    Types::Register<SceneObject>();
    Types::Register<Component>();
    Types::Register<Behaviour>();
    Types::Register<ScriptComponent>();
    Types::Register<Transform>();
    Types::Register<RectTransform>();
}

}  // namespace Orrin
