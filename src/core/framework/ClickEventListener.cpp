/*
 * Turns pointer clicks on an object into an event that other code can subscribe to without writing
 * a component.
 */
#include "core/framework/ClickEventListener.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(ClickEventListener, "Dorva.ClickEventListener")

ClickEventListener& ClickEventListener::Get(Orrin::SceneObject& go) {
    // Reusing the component keeps the handlers already attached to its onClick.
    if (auto* listener = go.GetComponent<ClickEventListener>()) {
        return *listener;
    }
    return go.AddComponent<ClickEventListener>();
}

void ClickEventListener::OnPointerClick(Orrin::PointerEventData&) {
    onClick.Raise(sceneObject());
}

}  // namespace Dorva
