/*
 * Builds the blocker out of a `UIRect` and a `Button` with no visual transition, and turns its
 * clicks into `CloseAndBack` for a popup.
 */
#include "ui/views/EventLayer.h"

#include "host/object/Fields.h"
#include "host/ui/Button.h"
#include "ui/views/UIView.h"
#include "ui/widgets/controls/UIRect.h"

ORRIN_DEFINE_TYPE(Dorva::EventLayer, "Dorva.UIViewRoot.EventLayer")

namespace Dorva {

void EventLayer::Awake() {
    sceneObject().setName("__UI_EVENT_LAYER__");
    sceneObject().AddComponent<UIRect>();
    auto& button = sceneObject().AddComponent<Orrin::Button>();
    button.setTransition(Orrin::Selectable::Transition::None);
    // The listener holds a `Ref`, not `this`, so a click after the layer is gone does nothing.
    Orrin::Ref<EventLayer> self(this);
    button.onClick().AddListener(Orrin::EventListener<>([self] {
        if (EventLayer* live = self.TryGet()) {
            live->OnBlockerClick();
        }
    }));
}

void EventLayer::OnBlockerClick() {
    UIViewRoot::EntityPtr served = entity();
    // `entity()` is null once the served entity has been released.
    if (!served || !served->style || !served->style->popup || !served->view) {
        return;
    }
    if (UIViewRoot* root = served->view->root()) {
        root->CloseAndBack(served);
    }
}

}  // namespace Dorva
