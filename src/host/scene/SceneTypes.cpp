/*
 * Registers the object model's types first, then adds the template and data asset classes.
 */
#include "host/scene/SceneTypes.h"

#include "host/object/Fields.h"
#include "host/object/ObjectTypes.h"
#include "host/scene/DataAsset.h"
#include "host/scene/Template.h"

namespace Orrin {

void RegisterSceneTypes() {
    RegisterObjectTypes();
    Types::Register<Template>();
    Types::Register<DataAsset>();
}

}  // namespace Orrin
