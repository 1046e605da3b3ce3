/*
 * Finds the rect transform by a cast, or replaces a plain transform with one, so this const getter
 * may change the object on its first call.
 */
#include "host/ui/UIBehaviour.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(UIBehaviour, "Orrin.UI.UIBehaviour")

RectTransform& UIBehaviour::rectTransform() const {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) {
        return *rect;
    }
    return static_cast<RectTransform&>(sceneObject().ReplaceTransform(RectTransform::StaticType()));
}

}  // namespace Orrin
